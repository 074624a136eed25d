// Lookups over the tables of an asset folder: merging tables, choosing the language from the
// device's, falling back to the key, and the table faults that must never take a lookup down.
#include "game/localization/LocalizationManager.h"

#include "engine/platform/FixedLocaleProvider.h"
#include "engine/platform/LateFiles.h"
#include "engine/ui/UIFonts.h"
#include "game/events/ServiceEvents.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::HasSubstr;

// The Bye row stops after its English cell, so French has no text for that key. Cases that need a
// missing translation rely on this short row.
constexpr const char* kGreetings = "Key\tEnglish\tFrench\nHello\tHello\tBonjour\nBye\tSee you\n";

// The manager is reached through static calls, so its tables and language outlive a test. Both
// constructor and destructor reset it, and the destructor also takes away the device language that
// a test installed. The destructor's body runs before members are destroyed, so the reset comes
// while the asset folder still exists.
class LocalizationManagerTest : public testing_support::RuntimeFixture {
protected:
    LocalizationManagerTest() { LocalizationManager::Reset(); }
    ~LocalizationManagerTest() override {
        LocalizationManager::Reset();
        engine::LocaleProvider::Use(nullptr);
    }

    // The tables (file name → text) in a fresh asset folder, looked up on a device set to `device`.
    void Tables(const std::vector<std::pair<std::string, std::string>>& tables, const std::string& device = "English") {
        // Order matters here: the files are written before the runtime restarts on the folder, and
        // the manager is reset last, so that the next lookup works from these tables and this
        // device language and not from earlier ones. A font or list file that a test needs must
        // likewise be in the folder before this call.
        for (const auto& [name, text] : tables) assets.Write("localization/" + name, text);
        RestartWithAssets(assets.Path());
        engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>(device));
        LocalizationManager::Reset();
    }

    // Takes warnings from the whole log, whoever wrote them. A test that expects an exact list
    // therefore also fails on a warning from elsewhere in the runtime.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Warning) out.push_back(line.text);
        return out;
    }

    testing_support::TempFolder assets;
};

// One lookup of `key` in the greetings table on a device set to `device`, with `text` as the
// expected answer.
struct DeviceCase {
    const char* name;
    const char* device;
    const char* key;
    const char* text;
};
// GoogleTest finds this overload by the argument's namespace and uses it to print the parameter.
// Without it, a failure would show the struct as raw bytes.
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class DeviceLanguage : public LocalizationManagerTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceLanguage, ChoosesTheTextShown) {
    Tables({{"greetings.tsv", kGreetings}}, GetParam().device);
    EXPECT_EQ(LocalizationManager::Localize(GetParam().key), GetParam().text);
}

// A device language without a column falls back to the first column: Japanese reads Hello as
// "Hello". A missing text within a supported language does not: Bye in French gives the key "Bye",
// not the English "See you".
INSTANTIATE_TEST_SUITE_P(
    Lookups, DeviceLanguage,
    testing::Values(DeviceCase{"FrenchDeviceReadsFrench", "French", "Hello", "Bonjour"},
                    DeviceCase{"UnsupportedDeviceReadsTheFirstLanguage", "Japanese", "Hello", "Hello"},
                    DeviceCase{"MissingTextGivesTheKey", "French", "Bye", "Bye"},
                    DeviceCase{"EnglishHasTheShortRow", "English", "Bye", "See you"},
                    DeviceCase{"UnknownKeyGivesTheKey", "French", "Settings", "Settings"}),
    [](const auto& info) { return std::string(info.param.name); });

// A page that has not fetched the Japanese font would show a Japanese player nothing: the first
// language stands in, with a warning (with the font there, the shipped tables' test reads Japanese).
TEST_F(LocalizationManagerTest, ALanguageWhoseScriptHasNoFontGivesWayToTheFirst) {
    std::filesystem::copy(std::filesystem::path(GF_TEST_ASSETS) / "fonts", assets.Path() / "fonts");
    // No list announces this font as coming later, which is what separates this test from the ones
    // below: the absence is final, so a warning is due.
    std::filesystem::remove(assets.Path() / "fonts" / "IPAGothic.ttf");
    Tables({{"ui.tsv", "Key\tEnglish\tJapanese\nPLAY\tPLAY\tプレイ\n"}}, "Japanese");
    EXPECT_EQ(LocalizationManager::Localize("PLAY"), "PLAY");
    // The key and the English text are both PLAY, so the lookup above would pass for either. The
    // language name shows that English was really chosen.
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "English");
    EXPECT_THAT(Warnings(), testing::Contains(HasSubstr("Japanese needs a font for its script that is not there")));
}

// A browser page fetches the Japanese font when a Japanese player needs it: the language is asked
// for it, the labels wait, and it becomes current (telling the labels) once the font is here,
// whether the device chose it or the player in the settings.
struct FontComingCase {
    const char* name;
    const char* device;
    // True: the test picks Japanese with SetLanguage after the tables are loaded. False: the
    // device language alone has to lead to it.
    bool chosenInSettings;
};
void PrintTo(const FontComingCase& c, std::ostream* os) { *os << c.name; }

// Listens for the language change for the length of one test. The listener holds a pointer to the
// fixture, so it has to be removed before the fixture goes; removal passes the same object and
// method that were added.
class ScriptFontComing : public LocalizationManagerTest, public testing::WithParamInterface<FontComingCase> {
protected:
    void SetUp() override { Ostra::Event<LocalizationChanged>::AddListener({this, &ScriptFontComing::OnChanged}); }
    void TearDown() override {
        Ostra::Event<LocalizationChanged>::RemoveListener({this, &ScriptFontComing::OnChanged});
        LocalizationManagerTest::TearDown();
    }
    // The labels that translate themselves on the change find every face able to draw the text.
    void OnChanged(const LocalizationChanged&) {
        ++changes;
        // The lookup is made inside the handler, so it gets the text a label would get at that
        // moment. The counts for both faces are added up, and a total of 0 means that neither
        // lacks a glyph.
        for (engine::FontStyle face : {engine::FontStyle::Body, engine::FontStyle::Display})
            missingOnChange += engine::UIFonts::Missing(face, LocalizationManager::Localize("PLAY")).size();
    }
    int changes = 0;
    size_t missingOnChange = 0;
};

TEST_P(ScriptFontComing, TheLanguageIsChosenWhenItsFontArrives) {
    constexpr const char* kJapanese = "fonts/IPAGothic.ttf";
    std::filesystem::copy(std::filesystem::path(GF_TEST_ASSETS) / "fonts", assets.Path() / "fonts");
    std::filesystem::remove(assets.Path() / kJapanese);
    // The font is missing from the folder but listed as fetched on demand. That turns the same
    // absence into a wait without a warning.
    assets.Write(engine::LateFiles::kListFile, R"({"whenAsked": ["fonts/IPAGothic.ttf"]})");
    Tables({{"ui.tsv", "Key\tEnglish\tJapanese\nPLAY\tPLAY\tプレイ\n"}}, GetParam().device);
    EXPECT_EQ(LocalizationManager::Localize("PLAY"), "PLAY") << "English stands in meanwhile";
    // Index 1 is the table's second language, Japanese. The choice is only noted for now: the next
    // line still finds English current.
    if (GetParam().chosenInSettings) LocalizationManager::SetLanguage(1);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "English");
    EXPECT_TRUE(engine::UIFonts::Waiting()) << "the font was asked for and the labels wait for it";
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(Warnings(), ElementsAre()) << "a font on its way is nothing to warn about";
    // Makes the Display face exist before the font does. The count taken in OnChanged then shows
    // that a face already in use gains the font too, not just one made afterwards.
    engine::UIFonts::Get(engine::FontStyle::Display);  // a title drawn meanwhile

    // The file has to be in place before its arrival is announced. No frame runs between the
    // announcement and the checks, so the language switch and the event must both happen within
    // that call.
    std::filesystem::copy_file(std::filesystem::path(GF_TEST_ASSETS) / kJapanese, assets.Path() / kJapanese);
    engine::LateFiles::Arrived(kJapanese);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "Japanese");
    EXPECT_EQ(LocalizationManager::Localize("PLAY"), "プレイ");
    EXPECT_EQ(changes, 1) << "the labels translate themselves again";
    EXPECT_EQ(missingOnChange, 0u) << "with the font in every face's chain by then";
    EXPECT_FALSE(engine::UIFonts::Waiting());
}

INSTANTIATE_TEST_SUITE_P(Choices, ScriptFontComing,
                         testing::Values(FontComingCase{"DeviceLanguage", "Japanese", false},
                                         FontComingCase{"ChosenInTheSettings", "English", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player changes their mind before the font has come: the language chosen last stays.
TEST_F(LocalizationManagerTest, AFontArrivingAfterAnotherChoiceChangesNothing) {
    constexpr const char* kJapanese = "fonts/IPAGothic.ttf";
    std::filesystem::copy(std::filesystem::path(GF_TEST_ASSETS) / "fonts", assets.Path() / "fonts");
    std::filesystem::remove(assets.Path() / kJapanese);
    assets.Write(engine::LateFiles::kListFile, R"({"whenAsked": ["fonts/IPAGothic.ttf"]})");
    Tables({{"ui.tsv", "Key\tEnglish\tGerman\tJapanese\nPLAY\tPLAY\tSPIELEN\tプレイ\n"}});
    ASSERT_THAT(LocalizationManager::GetSupportedLanguages(), ElementsAre("English", "German", "Japanese"));
    // Japanese (2) has to wait for its font, while German (1) becomes current at once. The later
    // choice must also cancel the waiting one, or the font's arrival would switch the player away
    // from German.
    LocalizationManager::SetLanguage(2);
    LocalizationManager::SetLanguage(1);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "German");
    std::filesystem::copy_file(std::filesystem::path(GF_TEST_ASSETS) / kJapanese, assets.Path() / kJapanese);
    engine::LateFiles::Arrived(kJapanese);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "German");
}

// Here the English cell exists but is empty, unlike the short row in the greetings table. Both
// count as missing, and the German text beside it is not used instead.
TEST_F(LocalizationManagerTest, EmptyTextGivesTheKey) {
    Tables({{"ui.tsv", "Key\tEnglish\tGerman\nPlay\t\tSpielen\n"}});
    EXPECT_EQ(LocalizationManager::Localize("Play"), "Play");
}

// Play is in both tables and A's text wins; Quit is only in B and is still found. This rule is
// about texts only: the order of languages follows a different table, as the next test shows.
TEST_F(LocalizationManagerTest, TheTableWhoseNameSortsFirstWins) {
    Tables({{"A.tsv", "Key\tEnglish\nPlay\tPlay from A\n"},
            {"B.tsv", "Key\tEnglish\nPlay\tPlay from B\nQuit\tQuit from B\n"}});
    EXPECT_EQ(LocalizationManager::Localize("Play"), "Play from A");
    EXPECT_EQ(LocalizationManager::Localize("Quit"), "Quit from B") << "keys of every table are merged";
}

// The tables share English and German. French is dropped because a.tsv lacks it, even though the
// device asks for it. The order is b's, English first; a's order would have made German the
// fallback.
TEST_F(LocalizationManagerTest, OnlyLanguagesEveryTableHasSurvive) {
    Tables({{"a.tsv", "Key\tGerman\tEnglish\nPlay\tSpielen\tPlay\n"},
            {"b.tsv", "Key\tEnglish\tFrench\tGerman\nQuit\tQuit\tQuitter\tBeenden\n"}},
           "French");
    EXPECT_THAT(LocalizationManager::GetSupportedLanguages(), ElementsAre("English", "German"))
        << "the order of the first table read (b)";
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "English") << "French is gone, so the first language";
}

TEST_F(LocalizationManagerTest, NoTableGivesKeysAndOneNamelessLanguage) {
    Tables({});
    EXPECT_EQ(LocalizationManager::Localize("Play"), "Play");
    // A list lookup that finds nothing still returns one entry, the key, so a caller that picks an
    // entry has one to pick.
    EXPECT_THAT(LocalizationManager::LocalizeArray("Praise"), ElementsAre("Praise"));
    EXPECT_THAT(LocalizationManager::GetSupportedLanguages(), ElementsAre(""));
    EXPECT_THAT(Warnings(), ElementsAre());
}

TEST_F(LocalizationManagerTest, LoadingLogsEveryLanguage) {
    Tables({{"greetings.tsv", kGreetings}});
    // The result is not needed: the lookup is there so that the tables have been loaded by the
    // time the log is read.
    LocalizationManager::Localize("Hello");
    EXPECT_TRUE(log.Contains("Language: English", LogLevel::Log));
    EXPECT_TRUE(log.Contains("Language: French", LogLevel::Log));
}

// `text` is the raw English cell and `entries` the list expected from it.
struct ArrayCase {
    const char* name;
    const char* text;
    std::vector<std::string> entries;
};
void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }

class LocalizedLists : public LocalizationManagerTest, public testing::WithParamInterface<ArrayCase> {};

TEST_P(LocalizedLists, AreReadAsJsonArraysOfStrings) {
    Tables({{"ui.tsv", std::string("Key\tEnglish\nPraise\t") + GetParam().text + "\n"}});
    EXPECT_EQ(LocalizationManager::LocalizeArray("Praise"), GetParam().entries);
}

// Whatever cannot be read as a filled array of strings gives a list holding just the key. Plain
// text is not wrapped either: the cell "Great!" gives "Praise", not a list of one "Great!".
INSTANTIATE_TEST_SUITE_P(
    Lists, LocalizedLists,
    testing::Values(ArrayCase{"Strings", R"(["Great!", "Nice!"])", {"Great!", "Nice!"}},
                    ArrayCase{"PlainTextGivesTheKey", "Great!", {"Praise"}},
                    ArrayCase{"NumbersGiveTheKey", "[1, 2]", {"Praise"}},
                    ArrayCase{"EmptyListGivesTheKey", "[]", {"Praise"}},
                    ArrayCase{"BrokenListGivesTheKey", R"(["Great!")", {"Praise"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationManagerTest, SetLanguageSwitchesLookupsAndTellsTheLabels) {
    Tables({{"greetings.tsv", kGreetings}});
    ASSERT_THAT(LocalizationManager::GetSupportedLanguages(), ElementsAre("English", "French"));
    int changes = 0;
    struct Counter {
        int* changes;
        void On(const LocalizationChanged&) { ++*changes; }
    } counter{&changes};
    // The counter lives on this test's stack, so the listener must be removed before the test
    // returns. The ASSERT stands before this line and only EXPECTs follow, so no early exit can
    // skip the removal.
    Ostra::Event<LocalizationChanged>::AddListener({&counter, &Counter::On});
    LocalizationManager::SetLanguage(1);
    EXPECT_EQ(LocalizationManager::Localize("Hello"), "Bonjour");
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "French");
    EXPECT_EQ(changes, 1);

    // With two languages the valid indices are 0 and 1, so 2 is the first one out of range. It
    // must leave the language alone, raise no event and log one warning.
    LocalizationManager::SetLanguage(2);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "French") << "an index past the end changes nothing";
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("there is no language 2")));
    Ostra::Event<LocalizationChanged>::RemoveListener({&counter, &Counter::On});
}

// Faults in the tables: lookups still answer, and each faulty file gets one warning naming it.
struct FaultCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> tables;
    const char* key;
    const char* text;
    std::vector<std::string> warning;  // parts of the one warning
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FaultyTables : public LocalizationManagerTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(FaultyTables, LeaveLookupsWorkingWithOneWarningNamingTheFile) {
    const FaultCase& c = GetParam();
    Tables(c.tables, "German");
    EXPECT_EQ(LocalizationManager::Localize(c.key), c.text);
    EXPECT_THAT(LocalizationManager::LocalizeArray(c.key), testing::SizeIs(testing::Ge(1u)));
    // Read after both kinds of lookup, so that a warning repeated by the second one would be
    // counted. The size check is an ASSERT because the loop below reads the first element.
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
    for (const std::string& part : c.warning) EXPECT_THAT(warnings[0], HasSubstr(part));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyTables,
    testing::Values(
        FaultCase{"TablesSharingNoLanguage",
                  {{"a.tsv", "Key\tEnglish\nPlay\tPlay\n"}, {"b.tsv", "Key\tGerman\nPlay\tSpielen\n"}},
                  "Play", "Play",
                  {"localization/a.tsv", "share none", "every text shows its key"}},
        FaultCase{"EmptyListCell", {{"ui.tsv", "Key\tGerman\nPraise\t[]\n"}}, "Praise", "Praise",
                  {"localization/ui.tsv", "line 2", "empty list"}},
        FaultCase{"RepeatedKey", {{"ui.tsv", "Key\tGerman\nPlay\tSpielen\nPlay\tLos\nQuit\tBeenden\n"}}, "Quit",
                  "Beenden", {"localization/ui.tsv", "line 3", "repeated"}},
        FaultCase{"MalformedRow", {{"ui.tsv", "Key\tGerman\n\tverwaist\nPlay\tSpielen\n"}}, "Play", "Spielen",
                  {"localization/ui.tsv", "line 2", "no key"}},
        FaultCase{"BrokenHeaderTableTakesNoPart",
                  {{"a.tsv", "Key German\nPlay\tLos\n"}, {"b.tsv", "Key\tGerman\nPlay\tSpielen\n"}}, "Play",
                  "Spielen", {"localization/a.tsv", "line 1", "names no language"}},
        FaultCase{"OnlyABrokenHeader", {{"ui.tsv", "Key German\nPlay\tSpielen\n"}}, "Play", "Play",
                  {"localization/ui.tsv", "line 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
