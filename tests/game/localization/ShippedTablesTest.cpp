// The translation tables the game ships: they read without a problem, every language of every
// table survives the merge, every key has a text in every language, and a format text keeps the
// placeholders of its English text, so no screen shows a key, a raw brace or a lost number.
#include "engine/core/AssetStore.h"
#include "engine/platform/FixedLocaleProvider.h"
#include "engine/ui/UIFonts.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationParser.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <regex>
#include <set>

namespace {

using Localization::Internal::LocalizationParser;

// A multiset ignores order but counts repeats, so a translation may put {1} before {0}, but may
// not drop one of two {0}. Only plain numbers in braces match; a placeholder with a width such as
// {0:3} is not collected.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

// With exceptions turned off, text that is not JSON gives a discarded value, which is no array, so
// ordinary sentences answer false instead of throwing.
bool IsList(const std::string& text) { return nlohmann::json::parse(text, nullptr, false).is_array(); }

class ShippedTables : public testing_support::RuntimeFixture {
protected:
    ShippedTables() { LocalizationManager::Reset(); }
    ~ShippedTables() override {
        LocalizationManager::Reset();
        engine::LocaleProvider::Use(nullptr);
    }
};

TEST_F(ShippedTables, HaveATextForEveryKeyInEveryLanguage) {
    const auto paths = Rt().Assets().List(std::string(LocalizationManager::ResourcesFolder), ".tsv");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto table = LocalizationParser::Parse(Rt().Assets().ReadText(path));
        EXPECT_THAT(table.problems, testing::ElementsAre());
        ASSERT_FALSE(table.languages.empty());
        const auto& english = table.languages.front();
        // English is the reference for all the comparisons that follow, so it has to be the first
        // language of every table.
        ASSERT_EQ(english.Name, "English");
        EXPECT_THAT(table.languages, testing::SizeIs(6));
        for (const auto& language : table.languages) {
            // Equal counts together with every English key being found mean that the two key sets
            // are the same; the count alone would miss one key swapped for another.
            EXPECT_EQ(language.Terms.size(), english.Terms.size()) << language.Name << " lacks keys";
            for (const auto& [key, source] : english.Terms) {
                const auto found = language.Terms.find(key);
                // Fatal because the lines below read through the iterator.
                ASSERT_NE(found, language.Terms.end()) << language.Name << " has no " << key;
                EXPECT_FALSE(found->second.empty()) << language.Name << " " << key;
                EXPECT_EQ(Placeholders(found->second), Placeholders(source)) << language.Name << " " << key;
                // A key that is a list in English must be a list in every language, and a plain
                // text must stay one.
                EXPECT_EQ(IsList(found->second), IsList(source)) << language.Name << " " << key;
            }
        }
    }
}

// Every character of every text has a font in both text faces: no label of any language shows a box.
TEST_F(ShippedTables, HaveAFontForEveryCharacterInBothFaces) {
    // Both faces are tried for each text whichever one its label uses, and a failure names the
    // table, language, key and face. A folder without tables would pass here; the test above
    // catches that.
    for (const std::string& path : Rt().Assets().List(std::string(LocalizationManager::ResourcesFolder), ".tsv"))
        for (const auto& language : LocalizationParser::Parse(Rt().Assets().ReadText(path)).languages)
            for (const auto& [key, text] : language.Terms)
                for (const engine::FontStyle face : {engine::FontStyle::Display, engine::FontStyle::Body})
                    EXPECT_THAT(engine::UIFonts::Missing(face, text), testing::ElementsAre())
                        << path << " " << language.Name << " " << key << " in " << engine::EnumName(face);
}

TEST_F(ShippedTables, OfferTheSixLanguagesAndFollowTheDevice) {
    // The order is left open here, because the languages come from several possible tables and
    // only the set matters.
    EXPECT_THAT(LocalizationManager::GetSupportedLanguages(),
                testing::UnorderedElementsAre("English", "German", "Spanish", "Russian", "Arabic", "Japanese"));
    // Korean is not among the shipped languages, so its row expects the English text as the
    // fallback.
    const struct {
        const char* device;
        const char* play;
    } cases[] = {{"German", "SPIELEN"}, {"Spanish", "JUGAR"}, {"Russian", "ИГРАТЬ"}, {"English", "PLAY"}, {"Japanese", "プレイ"},
                 {"Arabic", "العب"}, {"Korean", "PLAY"}};
    for (const auto& c : cases) {
        engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>(c.device));
        // The manager has to be reset after each new provider for the device's language to be
        // chosen again.
        LocalizationManager::Reset();
        EXPECT_EQ(LocalizationManager::Localize("PLAY"), c.play) << c.device;
    }
    // The last device in the loop was Korean, so this reads the fallback English list, which has
    // three entries.
    EXPECT_THAT(LocalizationManager::LocalizeArray("Praise"), testing::SizeIs(3));
}

}  // namespace
