#pragma once
// Every text the player reads goes through here: looked up by key in the translation tables that
// ship in assets/localization (tab-separated .tsv files, see LocalizationParser), in the language
// chosen once from the device's language. A lookup that finds nothing gives the key itself.
//
// Loading, on the first lookup: the tables are read in descending order of their file names and
// merged, so a table whose name sorts earlier wins for a key several tables define, and a language
// survives only if every table has a column for it. The current language is the one named like
// the device's language, else the first (also when the fonts there cannot draw its script). A
// language whose script's font comes later (a browser page fetches it when asked) is asked for
// it, and becomes current when it arrives; the first stands in meanwhile.
// Problems in a table are one warning naming the file and
// the lines; a table whose header names no language takes no part.
#include "game/localization/Language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LocalizationManager {
public:
    // Folder of the asset store that holds the tables.
    static constexpr std::string_view ResourcesFolder = "localization";

    // The current language's text for the key, or the key when there is none or it is empty.
    static std::string Localize(const std::string& key);
    // Localize(key) read as a JSON array of strings; otherwise (or for an empty array) the key alone.
    static std::vector<std::string> LocalizeArray(const std::string& key);
    static std::string GetCurrentLanguage();
    // Whether the current language reads right to left (Arabic, Hebrew): screens mirror their
    // way back and their bars.
    static bool IsRightToLeft();
    static std::vector<std::string> GetSupportedLanguages();
    // Makes languages[index] current (for this run only) and raises LocalizationChanged. Does not
    // load the tables: the index comes from GetSupportedLanguages, which has. A language whose
    // script's font is on its way becomes current when the font arrives (the labels wait for it
    // a second at most, see UIFonts::Waiting); until then the language stays as it was.
    static void SetLanguage(int32_t index);

    // Forgets the tables, so the next lookup loads them again from the current asset store.
    static void Reset();

private:
    static void TryInitialize();
    // Whether the fonts there draw most characters of the language's texts: the device's language
    // is chosen only then, so that no player gets screens of boxes.
    static bool Readable(const Localization::Internal::Language& language);
    // Asks for the script fonts on their way, to make languages[index] current when they are
    // here; false when none is coming.
    static bool WaitForFonts(size_t index);

    static inline bool isInitialized = false;
    static inline std::vector<Localization::Internal::Language> languages;
    static inline size_t currentLanguage = 0;
    static inline std::optional<size_t> waitingFor;
    // Counts the loads, so that a font arriving after a reload does not choose from older tables.
    static inline uint64_t tablesLoaded = 0;
};
