// How one translation table reads: the header's languages, rows long and short, escapes, and the
// mistakes a designer makes in a table, each reported with its line while the good rows load.
#include "game/localization/LocalizationParser.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace {

using Localization::Internal::Language;
using Localization::Internal::LocalizationParser;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::map<std::string, std::string>;

// Each language's texts, ordered for comparing.
std::map<std::string, Texts> TextsOf(const std::vector<Language>& languages) {
    std::map<std::string, Texts> out;
    // Assignment by name sorts the languages and lets a later one of the same name replace an
    // earlier one. Order and duplicates are therefore lost here, and a test that cares about them
    // has to look at the vector itself.
    for (const Language& language : languages) out[language.Name] = Texts(language.Terms.begin(), language.Terms.end());
    return out;
}

// One table that reads without a problem. The languages are listed apart from the texts because
// the map sorts them by name and so cannot show the header's order.
struct ReadCase {
    const char* name;
    const char* table;
    std::vector<std::string> languages;
    std::map<std::string, Texts> texts;
};
// GoogleTest finds this overload by argument type and prints the case name for a parameter.
// Without it the struct would be shown as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class TablesRead : public testing::TestWithParam<ReadCase> {};

TEST_P(TablesRead, AsTheirCellsSay) {
    const ReadCase& c = GetParam();
    const auto parsed = LocalizationParser::Parse(c.table);
    std::vector<std::string> names;
    for (const Language& language : parsed.languages) names.push_back(language.Name);
    EXPECT_EQ(names, c.languages);
    EXPECT_EQ(TextsOf(parsed.languages), c.texts);
    // With no arguments the matcher accepts only an empty container, so any reported problem fails
    // the case and is printed.
    EXPECT_THAT(parsed.problems, ElementsAre());
}

// A missing cell and an empty one differ: "Bye\tSee you" has two cells under three columns, so
// French gets no key at all, while the two tabs in "Play\t\tSpielen" give English the key with an
// empty text. In the line feed case the doubled backslash puts a backslash and an n in the table,
// and the parser has to turn them into one character. The trailing lambda makes each name part of
// a test name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Format, TablesRead,
    testing::Values(
        ReadCase{"HeaderNamesLanguagesInOrder", "Key\tEnglish\tFrench\nHello\tHello\tBonjour\n",
                 {"English", "French"}, {{"English", {{"Hello", "Hello"}}}, {"French", {{"Hello", "Bonjour"}}}}},
        ReadCase{"ShortRowLeavesLaterLanguagesWithoutTheKey", "Key\tEnglish\tFrench\nBye\tSee you\n",
                 {"English", "French"}, {{"English", {{"Bye", "See you"}}}, {"French", {}}}},
        ReadCase{"BackslashNIsALineFeed", "Key\tEnglish\nTwo\tLine1\\nLine2\n", {"English"},
                 {{"English", {{"Two", "Line1\nLine2"}}}}},
        ReadCase{"CellsAndNamesAreTrimmedAndWindowsLineEndsDropped",
                 "Key\t English \r\n\r\n  Play \t  Play now \r\n", {"English"}, {{"English", {{"Play", "Play now"}}}}},
        ReadCase{"EmptyLinesAreDropped", "\n\nKey\tGerman\n\n\nPlay\tSpielen\n\n", {"German"},
                 {{"German", {{"Play", "Spielen"}}}}},
        ReadCase{"AnEmptyCellIsAnEmptyText", "Key\tEnglish\tGerman\nPlay\t\tSpielen\n", {"English", "German"},
                 {{"English", {{"Play", ""}}}, {"German", {{"Play", "Spielen"}}}}},
        ReadCase{"AListIsKeptAsItsText", "Key\tEnglish\nPraise\t[\"Great!\", \"Nice!\"]\n", {"English"},
                 {{"English", {{"Praise", "[\"Great!\", \"Nice!\"]"}}}}},
        ReadCase{"OtherScriptsPassThrough", "Key\tRussian\nPlay\tИграть\n", {"Russian"},
                 {{"Russian", {{"Play", "Играть"}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A table with at least one mistake. There is no list of languages here, so the order of the
// header is not checked by these cases.
struct TableFaultCase {
    const char* name;
    const char* table;
    std::map<std::string, Texts> texts;  // what still loads
    std::vector<std::string> problems;   // the start of each reported problem, in line order
};
void PrintTo(const TableFaultCase& c, std::ostream* os) { *os << c.name; }

class TableFaults : public testing::TestWithParam<TableFaultCase> {};

TEST_P(TableFaults, AreReportedByLineWhileTheGoodRowsLoad) {
    const TableFaultCase& c = GetParam();
    const auto parsed = LocalizationParser::Parse(c.table);
    EXPECT_EQ(TextsOf(parsed.languages), c.texts);
    // The loop below indexes both lists by the same position, so a difference in length has to end
    // the test first; the message then prints what was really reported.
    ASSERT_EQ(parsed.problems.size(), c.problems.size()) << testing::PrintToString(parsed.problems);
    for (size_t i = 0; i < c.problems.size(); ++i) EXPECT_THAT(parsed.problems[i], HasSubstr(c.problems[i]));
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, TableFaults,
    testing::Values(
        TableFaultCase{"RepeatedKeyKeepsTheFirst", "Key\tEnglish\nPlay\tPlay\nQuit\tQuit\nPlay\tGo\n",
                  {{"English", {{"Play", "Play"}, {"Quit", "Quit"}}}},
                  {"line 4: the key \"Play\" is repeated; line 2 is kept"}},
        TableFaultCase{"RowWithoutKeyIsLeftOut", "Key\tEnglish\n\tOrphan\nPlay\tPlay\n", {{"English", {{"Play", "Play"}}}},
                  {"line 2: the row has no key"}},
        TableFaultCase{"RowSeparatedBySpaces", "Key\tEnglish\nPlay    Play\nQuit\tQuit\n", {{"English", {{"Quit", "Quit"}}}},
                  {"line 2: the row \"Play    Play\" has no tab after its key"}},
        TableFaultCase{"ExtraCellsAreLeftOut", "Key\tEnglish\nPlay\tPlay\tnow\n", {{"English", {{"Play", "Play"}}}},
                  {"line 2: the row \"Play\" has more cells than the header has columns"}},
        TableFaultCase{"HeaderWithoutLanguages", "Key English German\nPlay\tPlay\tSpielen\n", {},
                  {"line 1: the header names no language"}},
        TableFaultCase{"HeaderColumnWithoutName", "Key\tEnglish\t\tGerman\nPlay\tPlay\tX\tSpielen\n",
                  {{"English", {{"Play", "Play"}}}, {"German", {{"Play", "Spielen"}}}},
                  {"line 1: header column 3 names no language"}},
        TableFaultCase{"LanguageNamedTwice", "Key\tEnglish\tEnglish\nPlay\tPlay\tGo\n", {{"English", {{"Play", "Play"}}}},
                  {"line 1: the language \"English\" is named twice; column 3 is left out"}},
        TableFaultCase{"EmptyListGivesTheKey", "Key\tEnglish\tGerman\nPraise\t[]\t[\"Toll!\"]\n",
                  {{"English", {}}, {"German", {{"Praise", "[\"Toll!\"]"}}}},
                  {"line 2: the English text of \"Praise\" is an empty list"}},
        TableFaultCase{"EveryProblemIsListed", "Key\tEnglish\nPlay\tPlay\nPlay\tGo\n\n\tX\nQuit\tQuit\n",
                  {{"English", {{"Play", "Play"}, {"Quit", "Quit"}}}},
                  {"line 3: the key \"Play\" is repeated", "line 5: the row has no key"}},
        TableFaultCase{"HugeWidthIsNamedWithItsKey", "Key\tEnglish\tGerman\nLevelNumber\tLevel {0}\tLevel {0:2147483647}\n",
                  {{"English", {{"LevelNumber", "Level {0}"}}}, {"German", {{"LevelNumber", "Level {0:2147483647}"}}}},
                  {"line 2: the German text of \"LevelNumber\" asks for a width of 2147483647 (at most 64)"}},
        TableFaultCase{"EmptyTable", "\n\r\n", {}, {"the table is empty"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Languages are intersected but keys are united. French is absent from the second table and
// disappears, while English keeps Quit from the first, gains Back from the second and takes Go for
// the shared key Play.
TEST(TableMerge, KeepsSharedLanguagesInOrderAndTheNewTableWins) {
    std::vector<Language> merged = {{"English", {{"Play", "Play"}, {"Quit", "Quit"}}},
                                    {"German", {{"Play", "Spielen"}}},
                                    {"French", {{"Play", "Jouer"}}}};
    // German comes before English here, the reverse of the first table, so that the order check at
    // the end can tell which table's order was kept.
    LocalizationParser::Merge(merged, {{"German", {{"Play", "Los"}}}, {"English", {{"Play", "Go"}, {"Back", "Back"}}}});
    EXPECT_EQ(TextsOf(merged), (std::map<std::string, Texts>{
                                   {"English", {{"Play", "Go"}, {"Quit", "Quit"}, {"Back", "Back"}}},
                                   {"German", {{"Play", "Los"}}}}));
    // The map compared above cannot show a language stored twice, so the count is checked on the
    // vector, which also makes the index below valid.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].Name, "English") << "the first table's order is kept";
}

}  // namespace
