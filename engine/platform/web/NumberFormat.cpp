/*
 * Formats numbers and money through the browser's Intl, called from small JavaScript functions.
 * The current culture is a string held by Current(), written with underscores as in "en_US"; Tag
 * turns it into the hyphenated form Intl expects just before a call. Fixed and Currency first
 * write the number as plain decimal text, then Format hands it to the browser and takes over the
 * returned buffer. Currency looks its culture up in a table that has to stay sorted, since the
 * search is binary.
 */
#include "engine/platform/NumberFormat.h"

#include "engine/core/Log.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// The browser's own number formats (Intl): a few hundred bytes instead of ICU's data. Each text
// comes back as a string allocated here and freed by the caller.
EM_JS(char*, GfIntlFormat, (const char* culture, const char* number, int digits, const char* currency), {
    const options = {signDisplay: "negative", roundingMode: "halfExpand"};
    const code = UTF8ToString(currency);
    if (code) {
        // No digit counts here: Intl then uses the currency's own, such as none for JPY and two
        // for USD. `digits` matters only to the fallback below.
        Object.assign(options, {style: "currency", currency: code});
    } else {
        // Equal limits pad as well as round: with 2 digits, 1.5 also shows two decimals.
        Object.assign(options, {minimumFractionDigits: digits, maximumFractionDigits: digits});
    }
    let text;
    try {
        // The number stays text, which current Intl implementations read as exact decimal digits,
        // so 1.005 is a true tie and rounds up to 1.01.
        text = new Intl.NumberFormat(UTF8ToString(culture), options).format(UTF8ToString(number));
    } catch (e) {
        // Intl throws on a malformed culture or currency code; the player then still sees a
        // number, without grouping or symbol.
        text = Number(UTF8ToString(number)).toFixed(digits);
    }
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// 1 when the browser has number formats for the culture's language, 0 when it has none, -1 when
// the name is no culture name.
EM_JS(int, GfIntlSupports, (const char* culture), {
    try {
        const tag = UTF8ToString(culture);
        if (!tag) return -1;
        // The browser matches by language when it lacks the region, so a known language with an
        // unusual region still counts.
        return Intl.NumberFormat.supportedLocalesOf([tag]).length > 0 ? 1 : 0;
    } catch (e) {
        return -1;
    }
});

// The culture the browser says its player reads, as "en_US".
EM_JS(char*, GfBrowserCulture, (), {
    const text = (navigator.language || "en-US").replace(/-/g, "_");
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// For each currency, the first culture (in ICU's order, as the desktop build has it) whose region
// pays in it; sorted by code.
constexpr std::pair<std::string_view, std::string_view> kCurrencyCultures[] = {
    {"AED", "ar_AE"}, {"AFN", "fa_AF"}, {"ALL", "sq_AL"}, {"AMD", "hy_AM"}, {"ANG", "en_SX"}, {"AOA", "ln_AO"},
    {"ARS", "es_AR"}, {"AUD", "en_AU"}, {"AWG", "nl_AW"}, {"AZN", "az_Cyrl_AZ"}, {"BAM", "bs_Cyrl_BA"},
    {"BBD", "en_BB"}, {"BDT", "bn_BD"}, {"BGN", "bg_BG"}, {"BHD", "ar_BH"}, {"BIF", "en_BI"}, {"BMD", "en_BM"},
    {"BND", "ms_BN"}, {"BOB", "es_BO"}, {"BRL", "es_BR"}, {"BSD", "en_BS"}, {"BTN", "dz_BT"}, {"BWP", "en_BW"},
    {"BYN", "be_BY"}, {"BZD", "en_BZ"}, {"CAD", "en_CA"}, {"CDF", "fr_CD"}, {"CHF", "de_CH"}, {"CLP", "es_CL"},
    {"CNY", "bo_CN"}, {"COP", "es_CO"}, {"CRC", "es_CR"}, {"CUP", "es_CU"}, {"CVE", "kea_CV"},
    {"CZK", "cs_CZ"}, {"DJF", "ar_DJ"}, {"DKK", "da_DK"}, {"DOP", "es_DO"}, {"DZD", "ar_DZ"}, {"EGP", "ar_EG"},
    {"ERN", "ar_ER"}, {"ETB", "am_ET"}, {"EUR", "ast_ES"}, {"FJD", "en_FJ"}, {"FKP", "en_FK"},
    {"GBP", "cy_GB"}, {"GEL", "ka_GE"}, {"GHS", "ak_GH"}, {"GIP", "en_GI"}, {"GMD", "en_GM"},
    {"GNF", "ff_Adlm_GN"}, {"GTQ", "es_GT"}, {"GYD", "en_GY"}, {"HKD", "en_HK"}, {"HNL", "es_HN"},
    {"HTG", "fr_HT"}, {"HUF", "hu_HU"}, {"IDR", "id_ID"}, {"ILS", "ar_IL"}, {"INR", "as_IN"}, {"IQD", "ar_IQ"},
    {"IRR", "ckb_IR"}, {"ISK", "is_IS"}, {"JMD", "en_JM"}, {"JOD", "ar_JO"}, {"JPY", "ja_JP"},
    {"KES", "dav_KE"}, {"KGS", "ky_KG"}, {"KHR", "km_KH"}, {"KMF", "ar_KM"}, {"KPW", "ko_KP"},
    {"KRW", "ko_KR"}, {"KWD", "ar_KW"}, {"KYD", "en_KY"}, {"KZT", "kk_KZ"}, {"LAK", "lo_LA"}, {"LBP", "ar_LB"},
    {"LKR", "si_LK"}, {"LRD", "en_LR"}, {"LYD", "ar_LY"}, {"MAD", "ar_EH"}, {"MDL", "ro_MD"}, {"MGA", "en_MG"},
    {"MKD", "mk_MK"}, {"MMK", "my_MM"}, {"MNT", "mn_MN"}, {"MOP", "en_MO"}, {"MRU", "ar_MR"}, {"MUR", "en_MU"},
    {"MVR", "en_MV"}, {"MWK", "en_MW"}, {"MXN", "es_MX"}, {"MYR", "en_MY"}, {"MZN", "mgh_MZ"},
    {"NAD", "af_NA"}, {"NGN", "en_NG"}, {"NIO", "es_NI"}, {"NOK", "nb_NO"}, {"NPR", "ne_NP"}, {"NZD", "en_CK"},
    {"OMR", "ar_OM"}, {"PAB", "es_PA"}, {"PEN", "es_PE"}, {"PGK", "en_PG"}, {"PHP", "ceb_PH"},
    {"PKR", "en_PK"}, {"PLN", "pl_PL"}, {"PYG", "es_PY"}, {"QAR", "ar_QA"}, {"RON", "ro_RO"},
    {"RSD", "sr_Cyrl_RS"}, {"RUB", "ce_RU"}, {"RWF", "en_RW"}, {"SAR", "ar_SA"}, {"SBD", "en_SB"},
    {"SCR", "en_SC"}, {"SDG", "ar_SD"}, {"SEK", "en_SE"}, {"SGD", "en_SG"}, {"SHP", "en_SH"}, {"SLE", "en_SL"},
    {"SOS", "ar_SO"}, {"SRD", "nl_SR"}, {"SSP", "ar_SS"}, {"STN", "pt_ST"}, {"SYP", "ar_SY"}, {"SZL", "en_SZ"},
    {"THB", "th_TH"}, {"TJS", "tg_TJ"}, {"TMT", "tk_TM"}, {"TND", "ar_TN"}, {"TOP", "en_TO"}, {"TRY", "ku_TR"},
    {"TTD", "en_TT"}, {"TWD", "zh_Hant_TW"}, {"TZS", "asa_TZ"}, {"UAH", "ru_UA"}, {"UGX", "cgg_UG"},
    {"USD", "chr_US"}, {"UYU", "es_UY"}, {"UZS", "uz_Cyrl_UZ"}, {"VES", "es_VE"}, {"VND", "vi_VN"},
    {"VUV", "en_VU"}, {"WST", "en_WS"}, {"XAF", "agq_CM"}, {"XCD", "en_AG"}, {"XOF", "bm_ML"},
    {"XPF", "fr_NC"}, {"YER", "ar_YE"}, {"ZAR", "af_ZA"}, {"ZMW", "bem_ZM"}
};

// The search finds the first entry not below `code`, which may be a different currency: "EUA"
// lands on "EUR". The comparison afterwards turns that into an empty result.
std::string CurrencyCulture(std::string_view code) {
    const auto* end = std::end(kCurrencyCultures);
    const auto* found = std::lower_bound(std::begin(kCurrencyCultures), end, code,
                                         [](const auto& entry, std::string_view c) { return entry.first < c; });
    return found != end && found->first == code ? std::string(found->second) : std::string();
}

// Takes ownership of a buffer that the JavaScript side got from _malloc: copies it, then frees it.
// The pointer must not be used after the call.
std::string Taken(char* text) {
    std::string result(text);
    std::free(text);
    return result;
}

std::string Tag(std::string name) {
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

// The browser is asked once, on first use; later changes to its language setting are not followed.
// The reference is writable, and SetCulture and RestoreCulture assign through it.
std::string& Current() {
    static std::string culture = Taken(GfBrowserCulture());
    return culture;
}

std::string Format(const std::string& culture, const std::string& number, int digits, const std::string& currency) {
    return Taken(GfIntlFormat(Tag(culture).c_str(), number.c_str(), digits, currency.c_str()));
}

}  // namespace

std::string NumberFormat::CurrentCulture() { return Current(); }

bool NumberFormat::SetCulture(std::string_view name) {
    const std::string asked(name);
    // A name with a space, or with an underscore at its end, counts as malformed without asking
    // the browser.
    const bool spaced = asked.find(' ') != std::string::npos || (!asked.empty() && asked.back() == '_');
    const int supported = spaced ? -1 : GfIntlSupports(Tag(asked).c_str());
    if (supported < 0) {
        Log::Warning("[Culture] \"{}\" is not a culture name such as \"de_DE\"; keeping \"{}\"", name, Current());
        return false;
    }
    if (supported == 0) {
        Log::Warning("[Culture] no number formats for the language of \"{}\"; keeping \"{}\"", name, Current());
        return false;
    }
    // Either separator may be given; "de-DE" and "de_DE" are both kept as "de_DE".
    Current() = Tag(asked);
    std::replace(Current().begin(), Current().end(), '-', '_');
    return true;
}

// Stores the name unchecked. A malformed one shows up only when formatting, as the plain fallback
// text.
void NumberFormat::RestoreCulture(const std::string& name) { Current() = name; }

// fmt writes the shortest digits that read back as the same float: 0.1f becomes "0.1". Widened to
// double first, it would become "0.10000000149011612".
std::string NumberFormat::Fixed(float value, int digits) { return Format(Current(), fmt::format("{}", value), digits, ""); }

std::string NumberFormat::Fixed(double value, int digits) { return Format(Current(), fmt::format("{}", value), digits, ""); }

std::string NumberFormat::Currency(double amount, std::string_view isoCurrencyCode) {
    std::string code(isoCurrencyCode);
    // The table's keys are upper case and compared byte by byte, so "usd" has to become "USD"
    // before the lookup.
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    std::string culture = CurrencyCulture(code);
    if (culture.empty()) return Fixed(amount, 2);
    // A culture the browser does not have writes the amount as the player's culture would.
    if (GfIntlSupports(Tag(culture).c_str()) != 1) culture = Current();
    return Format(culture, fmt::format("{}", amount), 2, code);
}

}  // namespace engine
