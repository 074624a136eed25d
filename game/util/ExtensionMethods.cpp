/*
 * Holds the helpers that need no template. Much of the number and vector work is handed to
 * MathUtils, and culture-dependent text to the platform's NumberFormat. The three float-to-int
 * roundings share SaturatedInt, so they treat NaN and overflow alike. The GetValue_Imp overloads
 * share NamedField, which walks the reflected fields, and the indexed ones pass its result on to
 * ElementAt.
 */
#include "game/util/ExtensionMethods.h"

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/platform/NumberFormat.h"
#include "engine/render/Camera.h"
#include "game/util/MathUtils.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>

namespace Quarn::Utils {

namespace {

constexpr std::string_view kLineBreak = "\n";

// A whole float as an int: beyond the int range the nearest end, NaN 0 (a plain cast is undefined).
int32_t SaturatedInt(float whole) {
    if (std::isnan(whole)) return 0;
    // The limit is 2^31, which a float holds exactly, while 2^31 - 1 it does not. That value is
    // already too large, hence >=; -2^31 still fits an int, hence < on the next test.
    if (whole >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

// Only a to z change. Other bytes stay as they are, so names that differ in the case of an
// accented letter do not match.
std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return UpperAscii(a) == UpperAscii(b); }

nlohmann::ordered_json NamedField(const engine::TypeInfo& type, const void* object, std::string_view name) {
    for (const engine::TypeInfo* level = &type; level; level = level->Base()) {
        // The exact pass covers the whole class before the loose one starts, so "Value" and
        // "value" in one class can both be reached. A loose match in a derived class still wins
        // over an exact one in its base.
        for (const engine::FieldInfo& field : level->OwnFields())
            if (field.name == name) return field.dump(object);
        for (const engine::FieldInfo& field : level->OwnFields())
            if (EqualIgnoringCase(field.name, name)) return field.dump(object);
    }
    return nullptr;
}

nlohmann::ordered_json ElementAt(const nlohmann::ordered_json& value, int32_t index) {
    // A field that was not found arrives as null, which is no array, so it ends in null here too.
    if (!value.is_array() || index < 0 || static_cast<size_t>(index) >= value.size()) return nullptr;
    return value[static_cast<size_t>(index)];
}

}  // namespace

// ---- numbers ----

bool IsInRange(int32_t value, int32_t minimum, int32_t maximum) { return minimum <= value && value <= maximum; }

// The "N1" format: one decimal, the culture's groups.
std::string ToGuiString(float value) { return engine::NumberFormat::Fixed(value, 1); }

float Round2dec(float value) { return MathUtils::Round2dec(value); }
float Round6dec(float value) { return MathUtils::Round6dec(value); }
bool UseToRandomChance(float chance) { return MathUtils::RandomChance(chance); }

// nearbyint follows the floating-point rounding mode, by default halves to even: 2.5 gives 2 and
// 3.5 gives 4.
int32_t RoundToInt(float value) { return SaturatedInt(std::nearbyint(value)); }
int32_t CeilToInt(float value) { return SaturatedInt(std::ceil(value)); }
int32_t FloorToInt(float value) { return SaturatedInt(std::floor(value)); }

// Exact in integers, and the same as 2 to the power ⌊log₂(value − 1)⌋ + 1.
int32_t CeilPower2(int32_t value) {
    if (value < 2) return 1;
    // 2^30 is the largest power of two an int holds. The test must precede bit_ceil, which would
    // give 2^31 for anything above and turn negative in the cast.
    if (value > (1 << 30))
        throw std::out_of_range(fmt::format("CeilPower2({}): the next power of two is beyond the int range", value));
    return static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(value)));
}

// Exact in integers, and the same as 2 to the power ⌊log₂ value⌋.
int32_t FloorPower2(int32_t value) {
    // Without this, 0 would give 0, and a negative value would become a huge unsigned one in the
    // cast.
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
    // orthographicSize is half the visible height: size 5 at aspect 0.5 gives a box 5 wide and 10
    // high. The camera's rotation is not taken into account.
    const float height = 2.0f * camera.orthographicSize;
    return {camera.GetTransform().Position(), {height * camera.Aspect(), height, 200.0f}};
}

// ---- text ----

std::string RemoveFirstLines(std::string_view text, int32_t linesToRemoveNum) {
    std::string kept;
    int32_t toSkip = linesToRemoveNum;
    for (size_t start = 0; start <= text.size();) {
        // With no break left the search gives npos, which min turns into the end of the text;
        // start then passes the size and the loop ends.
        const size_t end = std::min(text.find_first_of(kLineBreak, start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Tested before the count, so an empty line never uses up a skip.
        if (line.empty()) continue;
        if (toSkip > 0) {
            --toSkip;
            continue;
        }
        // Empty lines never get this far, so kept is empty only before the first kept line, and no
        // break is written at the front.
        if (!kept.empty()) kept += kLineBreak;
        kept += line;
    }
    return kept;
}

std::string ToCurrencyString(double amount, std::string_view isoCurrencyCode) {
    return engine::NumberFormat::Currency(amount, isoCurrencyCode);
}

// ---- named members ----

nlohmann::ordered_json GetValue_Imp(const engine::Component* source, std::string_view name) {
    return source ? NamedField(source->GetType(), source, name) : nullptr;
}

nlohmann::ordered_json GetValue_Imp(const engine::DataAsset* source, std::string_view name) {
    return source ? NamedField(source->GetType(), source, name) : nullptr;
}

// The whole field is written to JSON before one element is picked, so the cost grows with the
// list's length, not with the index.
nlohmann::ordered_json GetValue_Imp(const engine::Component* source, std::string_view name, int32_t index) {
    return ElementAt(GetValue_Imp(source, name), index);
}

nlohmann::ordered_json GetValue_Imp(const engine::DataAsset* source, std::string_view name, int32_t index) {
    return ElementAt(GetValue_Imp(source, name), index);
}

}  // namespace Quarn::Utils
