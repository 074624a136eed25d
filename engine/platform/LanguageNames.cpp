/*
 * Translates between locale codes, the game's language names and the cultures used for numbers.
 * One table of code and name pairs serves both directions: FromLocale searches it by code,
 * CultureOf by name. Chinese is handled apart from the table, since its name depends on the
 * country and its culture on the script. The views returned point at string literals, so they stay
 * valid for the whole run.
 */
#include "engine/platform/LanguageNames.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters: std::tolower is undefined for a negative char, which a byte outside ASCII
    // can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ISO 639-1 codes, with the older codes some systems still report (iw, in) and the Norwegian and
// Serbo-Croatian variants.
constexpr std::pair<std::string_view, std::string_view> kByCode[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"eu", "Basque"}, {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"}, {"da", "Danish"}, {"nl", "Dutch"}, {"en", "English"}, {"et", "Estonian"},
    {"fo", "Faroese"}, {"fi", "Finnish"}, {"fr", "French"}, {"de", "German"}, {"el", "Greek"},
    {"he", "Hebrew"}, {"iw", "Hebrew"}, {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"lv", "Latvian"}, {"lt", "Lithuanian"},
    {"no", "Norwegian"}, {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"},
    {"ro", "Romanian"}, {"ru", "Russian"}, {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"}, {"sv", "Swedish"}, {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"hu", "Hungarian"},
};

// Chinese is told apart by where it is written: traditional characters in Taiwan, Hong Kong and Macau.
std::string_view ChineseFor(std::string_view country) {
    const std::string c = Lower(country);
    if (c == "tw" || c == "hk" || c == "mo") return "ChineseTraditional";
    if (c == "cn" || c == "sg") return "ChineseSimplified";
    // An empty country, or one not named above, leaves the script open.
    return "Chinese";
}

}  // namespace

const std::vector<std::string_view>& LanguageNames::All() {
    static const std::vector<std::string_view> names = {
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
        "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Icelandic",
        "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish",
        "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Hungarian",
        kUnknown};
    return names;
}

std::string_view LanguageNames::CultureOf(std::string_view name) {
    if (name == "Arabic") return "ar-u-nu-latn";
    if (name == "Chinese" || name == "ChineseSimplified") return "zh-Hans";
    if (name == "ChineseTraditional") return "zh-Hant";
    // The first match wins, so where several codes share a name their order in the table decides:
    // "Norwegian" gives "no", not "nb" or "nn", and "Hebrew" gives "he", not "iw".
    for (const auto& [iso, known] : kByCode)
        if (known == name) return iso;
    return {};
}

bool LanguageNames::IsKnown(std::string_view name) {
    const auto& all = All();
    // The match is exact, case included: "german" is not known, while "Unknown" is, being in the
    // list.
    return std::find(all.begin(), all.end(), name) != all.end();
}

std::string_view LanguageNames::FromLocale(std::string_view language, std::string_view country) {
    const std::string code = Lower(language);
    // The table has no "zh" entry, so without this line Chinese would come out as "Unknown". For
    // other languages the country is ignored.
    if (code == "zh") return ChineseFor(country);
    for (const auto& [iso, name] : kByCode)
        if (iso == code) return name;
    return kUnknown;
}

}  // namespace engine
