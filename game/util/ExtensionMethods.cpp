#include "game/util/ExtensionMethods.h"

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/util/MathUtils.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

namespace Quarn::Utils {

namespace {

using icu::number::FormattedNumber;
using icu::number::LocalizedNumberFormatter;
using icu::number::NumberFormatter;
using icu::number::Precision;

constexpr std::string_view kLineBreak = "\n";

// A whole float as an int: beyond the int range the nearest end, NaN 0 (a plain cast is undefined).
int32_t SaturatedInt(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

// Shown numbers round their last digit as people do by hand (halves away from zero), and a value
// that rounds to zero shows no minus sign.
LocalizedNumberFormatter ShownNumber(const icu::Locale& locale) {
    return NumberFormatter::withLocale(locale).roundingMode(UNUM_ROUND_HALFUP).sign(UNUM_SIGN_NEGATIVE);
}

// The "N<digits>" format: fixed decimals and group separators in the current culture.
LocalizedNumberFormatter FixedDecimals(int32_t digits) {
    return ShownNumber(icu::Locale::getDefault())
        .precision(Precision::fixedFraction(digits))
        .grouping(UNUM_GROUPING_ON_ALIGNED);
}

// The shortest decimal that reads back as the same float: 0.35f shows as the 0.35 a designer wrote,
// not as its binary value 0.3499999940.
FormattedNumber FormatFloat(const LocalizedNumberFormatter& formatter, float value, UErrorCode& status) {
    if (!std::isfinite(value)) return formatter.formatDouble(value, status);
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return formatter.formatDecimal(icu::StringPiece(text, static_cast<int32_t>(written.ptr - text)), status);
}

// The formatted text, or a plain one when ICU failed, so that a number always shows.
std::string TextOf(const FormattedNumber& formatted, UErrorCode status, double value, int32_t digits) {
    std::string text;
    if (U_SUCCESS(status)) formatted.toString(status).toUTF8String(text);
    if (U_SUCCESS(status)) return text;
    engine::Log::Warning("[ExtensionMethods] ICU could not format {} ({}); writing it without the culture's format",
                         value, u_errorName(status));
    return fmt::format("{:.{}f}", value, digits);
}

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return UpperAscii(a) == UpperAscii(b); }

// Every culture ICU knows with a country or region, in ICU's order; each currency code maps to the
// first of them whose region pays in it. Built anew on each call: nothing is kept between calls.
std::map<std::string, icu::Locale> CurrencyCultures() {
    std::map<std::string, icu::Locale> cultures;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        const icu::Locale& culture = locales[i];
        if (*culture.getCountry() == '\0') continue;  // a language alone names no currency
        UErrorCode status = U_ZERO_ERROR;
        char16_t code[4] = {};
        const int32_t length = ucurr_forLocale(culture.getName(), code, 4, &status);
        if (U_FAILURE(status) || length != 3) continue;  // regions such as 001 (the world) have none
        cultures.try_emplace(std::string{static_cast<char>(code[0]), static_cast<char>(code[1]), static_cast<char>(code[2])},
                             culture);
    }
    return cultures;
}

nlohmann::ordered_json NamedField(const engine::TypeInfo& type, const void* object, std::string_view name) {
    for (const engine::TypeInfo* level = &type; level; level = level->Base()) {
        for (const engine::FieldInfo& field : level->OwnFields())
            if (field.name == name) return field.dump(object);
        for (const engine::FieldInfo& field : level->OwnFields())
            if (EqualIgnoringCase(field.name, name)) return field.dump(object);
    }
    return nullptr;
}

nlohmann::ordered_json ElementAt(const nlohmann::ordered_json& value, int32_t index) {
    if (!value.is_array() || index < 0 || static_cast<size_t>(index) >= value.size()) return nullptr;
    return value[static_cast<size_t>(index)];
}

}  // namespace

// ---- numbers ----

bool IsInRange(int32_t value, int32_t minimum, int32_t maximum) { return minimum <= value && value <= maximum; }

std::string ToGuiString(float value) {
    UErrorCode status = U_ZERO_ERROR;
    const FormattedNumber formatted = FormatFloat(FixedDecimals(1), value, status);
    return TextOf(formatted, status, value, 1);
}

float Round2dec(float value) { return MathUtils::Round2dec(value); }
float Round6dec(float value) { return MathUtils::Round6dec(value); }
bool UseToRandomChance(float chance) { return MathUtils::RandomChance(chance); }

int32_t RoundToInt(float value) { return SaturatedInt(std::nearbyint(value)); }
int32_t CeilToInt(float value) { return SaturatedInt(std::ceil(value)); }
int32_t FloorToInt(float value) { return SaturatedInt(std::floor(value)); }

// Exact in integers, and the same as 2 to the power ⌊log₂(value − 1)⌋ + 1.
int32_t CeilPower2(int32_t value) {
    if (value < 2) return 1;
    if (value > (1 << 30))
        throw std::out_of_range(fmt::format("CeilPower2({}): the next power of two is beyond the int range", value));
    return static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(value)));
}

// Exact in integers, and the same as 2 to the power ⌊log₂ value⌋.
int32_t FloorPower2(int32_t value) {
    if (value <= 0) return 1;
    return static_cast<int32_t>(std::bit_floor(static_cast<uint32_t>(value)));
}

bool IsAlmostEqual(float a, float b) { return MathUtils::IsAlmostEqual(a, b); }

bool ToBool(int32_t value, bool defaultValue) { return value < 0 ? defaultValue : value > 0; }

int32_t ToInt(bool value) { return value ? 1 : 0; }

// ---- vectors ----

glm::vec3 SetX(glm::vec3 v, float newValue) { return MathUtils::UpdateVec3X(v, newValue); }
glm::vec3 SetY(glm::vec3 v, float newValue) { return MathUtils::UpdateVec3Y(v, newValue); }
glm::vec3 SetZ(glm::vec3 v, float newValue) { return MathUtils::UpdateVec3Z(v, newValue); }
glm::vec2 SetX(glm::vec2 v, float newValue) { return MathUtils::UpdateVec2X(v, newValue); }
glm::vec2 SetY(glm::vec2 v, float newValue) { return MathUtils::UpdateVec2Y(v, newValue); }
glm::vec2 Rotate(glm::vec2 v, float degrees) { return MathUtils::RotateVector2(v, degrees); }
glm::vec3 RotateByZ(glm::vec3 v, float degrees) { return MathUtils::RotateVector3ByZ(v, degrees); }

Bounds GetOrthographicBounds(const engine::Camera& camera) {
    const float height = 2.0f * camera.orthographicSize;
    return {camera.GetTransform().Position(), {height * camera.Aspect(), height, 200.0f}};
}

// ---- text ----

std::string RemoveFirstLines(std::string_view text, int32_t linesToRemoveNum) {
    std::string kept;
    int32_t toSkip = linesToRemoveNum;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(kLineBreak, start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        if (toSkip > 0) {
            --toSkip;
            continue;
        }
        if (!kept.empty()) kept += kLineBreak;
        kept += line;
    }
    return kept;
}

std::string ToCurrencyString(double amount, std::string_view isoCurrencyCode) {
    const std::string code = UpperAscii(isoCurrencyCode);
    const auto cultures = CurrencyCultures();
    const auto culture = cultures.find(code);
    UErrorCode status = U_ZERO_ERROR;
    if (culture == cultures.end()) {
        const FormattedNumber formatted = FixedDecimals(2).formatDouble(amount, status);
        return TextOf(formatted, status, amount, 2);
    }
    const icu::CurrencyUnit currency(icu::StringPiece(code), status);
    const FormattedNumber formatted = ShownNumber(culture->second).unit(currency).formatDouble(amount, status);
    return TextOf(formatted, status, amount, 2);
}

// ---- named members ----

nlohmann::ordered_json GetValue_Imp(const engine::Component* source, std::string_view name) {
    return source ? NamedField(source->GetType(), source, name) : nullptr;
}

nlohmann::ordered_json GetValue_Imp(const engine::DataAsset* source, std::string_view name) {
    return source ? NamedField(source->GetType(), source, name) : nullptr;
}

nlohmann::ordered_json GetValue_Imp(const engine::Component* source, std::string_view name, int32_t index) {
    return ElementAt(GetValue_Imp(source, name), index);
}

nlohmann::ordered_json GetValue_Imp(const engine::DataAsset* source, std::string_view name, int32_t index) {
    return ElementAt(GetValue_Imp(source, name), index);
}

}  // namespace Quarn::Utils
