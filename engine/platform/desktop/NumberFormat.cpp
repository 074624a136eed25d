/*
 * Formats numbers and money with ICU. The current culture is ICU's process-wide default locale, so
 * no copy is kept here: SetCulture checks a name and installs it through Apply, and Fixed reads
 * the default again on each call. Currency takes its locale from the currency instead and falls
 * back to Fixed for a code that belongs to no country. One UErrorCode runs through each formatting
 * call, and TextOf looks at it at the end.
 */
#include "engine/platform/NumberFormat.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>

namespace engine {
namespace {

using icu::number::FormattedNumber;
using icu::number::LocalizedNumberFormatter;
using icu::number::NumberFormatter;
using icu::number::Precision;

// Whether ICU has number and currency data for the language; otherwise it would quietly fall
// back to its root format, which no player reads.
bool HasCultureData(const icu::Locale& locale) {
    int32_t count = 0;
    const icu::Locale* known = icu::Locale::getAvailableLocales(count);
    // Only the language is compared, so an unusual region still passes: "de_US" is accepted
    // because ICU has "de".
    return std::any_of(known, known + count,
                       [&](const icu::Locale& k) { return std::strcmp(k.getLanguage(), locale.getLanguage()) == 0; });
}

bool Apply(const std::string& id, std::string_view asked) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(id.c_str()), status);
    if (U_FAILURE(status)) {
        Log::Warning("[Culture] ICU refused \"{}\" ({}); keeping \"{}\"", asked, u_errorName(status),
                     NumberFormat::CurrentCulture());
        return false;
    }
    return true;
}

LocalizedNumberFormatter ShownNumber(const icu::Locale& locale) {
    // Ties round away from zero, and a value that rounds to zero loses its minus sign: -0.001 with
    // two decimals shows as 0.00.
    return NumberFormatter::withLocale(locale).roundingMode(UNUM_ROUND_HALFUP).sign(UNUM_SIGN_NEGATIVE);
}

// The aligned grouping separates thousands from four digits on, even in cultures such as Spanish
// that by default leave 1234 ungrouped.
LocalizedNumberFormatter FixedDecimals(int digits) {
    return ShownNumber(icu::Locale::getDefault())
        .precision(Precision::fixedFraction(digits))
        .grouping(UNUM_GROUPING_ON_ALIGNED);
}

// Passes ICU the shortest decimal text that reads back as this float, not its widened binary
// value. 1.005f is really about 1.00499999 and would round to 1.00 at two decimals; as the text
// "1.005" it gives 1.01.
FormattedNumber FormatFloat(const LocalizedNumberFormatter& formatter, float value, UErrorCode& status) {
    // Infinity and NaN have no digits to write out, so they go to ICU as a double.
    if (!std::isfinite(value)) return formatter.formatDouble(value, status);
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return formatter.formatDecimal(icu::StringPiece(text, static_cast<int32_t>(written.ptr - text)), status);
}

// The formatted text, or a plain one when ICU failed, so that a number always shows.
std::string TextOf(const FormattedNumber& formatted, UErrorCode status, double value, int digits) {
    std::string text;
    // toString can fail too, hence the second look at `status` below.
    if (U_SUCCESS(status)) formatted.toString(status).toUTF8String(text);
    if (U_SUCCESS(status)) return text;
    Log::Warning("[NumberFormat] ICU could not format {} ({}); writing it without the culture's format", value,
                 u_errorName(status));
    return fmt::format("{:.{}f}", value, digits);
}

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

}  // namespace

std::string NumberFormat::CurrentCulture() { return icu::Locale::getDefault().getName(); }

bool NumberFormat::SetCulture(std::string_view name) {
    std::string tag(name);
    std::replace(tag.begin(), tag.end(), '_', '-');
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    // An empty tag parses without error as the root locale, so it has to be refused separately.
    if (tag.empty() || U_FAILURE(status)) {
        Log::Warning("[Culture] \"{}\" is not a culture name such as \"de_DE\"; keeping \"{}\"", name, CurrentCulture());
        return false;
    }
    if (!HasCultureData(locale)) {
        Log::Warning("[Culture] no number formats for the language of \"{}\"; keeping \"{}\"", name, CurrentCulture());
        return false;
    }
    return Apply(locale.getName(), name);
}

// Skips the checks of SetCulture, so `name` should be an ICU locale name as CurrentCulture returns
// it.
void NumberFormat::RestoreCulture(const std::string& name) { Apply(name, name); }

std::string NumberFormat::Fixed(float value, int digits) {
    UErrorCode status = U_ZERO_ERROR;
    const FormattedNumber formatted = FormatFloat(FixedDecimals(digits), value, status);
    return TextOf(formatted, status, value, digits);
}

std::string NumberFormat::Fixed(double value, int digits) {
    UErrorCode status = U_ZERO_ERROR;
    const FormattedNumber formatted = FixedDecimals(digits).formatDouble(value, status);
    return TextOf(formatted, status, value, digits);
}

// Writes the amount as the currency's own region does, not as the player's culture does. No
// precision is set, so ICU uses the currency's usual decimals: 1234.5 in JPY is rounded to 1235,
// without a fraction.
std::string NumberFormat::Currency(double amount, std::string_view isoCurrencyCode) {
    std::string code(isoCurrencyCode);
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto cultures = CurrencyCultures();
    const auto culture = cultures.find(code);
    if (culture == cultures.end()) return Fixed(amount, 2);
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing once `status` holds a failure, so a refused currency unit also reaches
    // TextOf and comes out as plain text.
    const icu::CurrencyUnit currency(icu::StringPiece(code), status);
    const FormattedNumber formatted = ShownNumber(culture->second).unit(currency).formatDouble(amount, status);
    return TextOf(formatted, status, amount, 2);
}

}  // namespace engine
