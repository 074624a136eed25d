#pragma once
// The names the game gives device languages, as a translation table's header spells them, and
// the mapping from a locale's ISO 639 language code and ISO 3166 country code to those names.
#include <string_view>
#include <vector>

namespace engine {

class LanguageNames {
public:
    static constexpr std::string_view kUnknown = "Unknown";

    // Every name a device language can have, "Unknown" last.
    static const std::vector<std::string_view>& All();
    static bool IsKnown(std::string_view name);

    // "de", "AT" -> "German"; "zh", "TW" -> "ChineseTraditional"; codes in any case, the country
    // may be empty; a language the game has no name for is "Unknown".
    static std::string_view FromLocale(std::string_view language, std::string_view country);
    // The culture numbers are written in for a language name ("German" → "de"; Arabic with
    // Western digits, as the game's level numbers are; the Chinese names by their script), or
    // empty for a name that has none ("Unknown").
    static std::string_view CultureOf(std::string_view name);
};

}  // namespace engine
