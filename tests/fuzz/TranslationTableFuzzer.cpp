// Translation tables: a table always reads (never throws); every problem it reports names its
// line (but the one of a table with no lines at all), and every language it returns has a name.
#include "game/localization/LocalizationParser.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Localization::Internal::LocalizationParser;
    try {
        const auto table = LocalizationParser::Parse(fuzz::Text(data, size));
        for (const std::string& problem : table.problems)
            if (problem.rfind("line ", 0) != 0 && problem != "the table is empty") fuzz::Finding("a table problem without its line: " + problem);
        for (const auto& language : table.languages)
            if (language.Name.empty()) fuzz::Finding("a language without a name");
        std::vector<Localization::Internal::Language> merged = table.languages;
        LocalizationParser::Merge(merged, table.languages);
    } catch (const std::exception& error) {
        fuzz::Finding(std::string("reading a table threw: ") + error.what());
    }
    return 0;
}
