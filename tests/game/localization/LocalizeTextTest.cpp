// Labels that translate themselves: when enabled, when the language changes, and back again.
#include "game/localization/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/platform/FixedLocaleProvider.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

class LocalizeTextTest : public testing_support::RuntimeFixture {
protected:
    // The order matters: the table is written before the runtime restarts on this folder, and the
    // manager is reset last so that it chooses its language again from the new provider and table.
    // Every test thus starts in German.
    LocalizeTextTest() {
        assets.Write("localization/ui.tsv", "Key\tEnglish\tGerman\nPlay\tPlay\tSpielen\nQuit\tQuit\tBeenden\n");
        RestartWithAssets(assets.Path());
        engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>("German"));
        LocalizationManager::Reset();
    }
    // The manager and the locale provider are reached through static calls, so what this test set
    // would otherwise carry over to the next one in the same process.
    ~LocalizeTextTest() override {
        LocalizationManager::Reset();
        engine::LocaleProvider::Use(nullptr);
    }

    // A label of kind L designed with `text`, translated by a LocalizeText on the same object.
    template <class L>
    L& Label(const std::string& text) {
        engine::GameObject* object = ActiveScene().CreateGameObject("Label");
        // The object stays inactive until its text is set and both components are on it, so that
        // LocalizeText is first enabled with the designed key in place.
        object->SetActive(false);
        object->AddComponent<L>()->text = text;
        object->AddComponent<LocalizeText>();
        object->SetActive(true);
        return *object->GetComponent<L>();
    }

    testing_support::TempFolder assets;
};

// A text that is no key of the table, the empty one included, stays as it was designed.
TEST_F(LocalizeTextTest, UiAndSceneLabelsShowTheirTranslationWhenEnabled) {
    EXPECT_EQ(Label<engine::Text>("Play").text, "Spielen");
    EXPECT_EQ(Label<engine::TextLabel>("Quit").text, "Beenden");
    EXPECT_EQ(Label<engine::Text>("Unknown").text, "Unknown");
    EXPECT_EQ(Label<engine::Text>("").text, "");
}

// Indices follow the header: 0 is English, 1 is German. The label already shows Spielen before the
// first change, so using the shown text as the key would find no entry and fail at once.
TEST_F(LocalizeTextTest, ALanguageChangeTranslatesFromTheDesignedKey) {
    engine::Text& label = Label<engine::Text>("Play");
    ASSERT_THAT(LocalizationManager::GetSupportedLanguages(), testing::ElementsAre("English", "German"));
    LocalizationManager::SetLanguage(0);
    EXPECT_EQ(label.text, "Play");
    LocalizationManager::SetLanguage(1);
    EXPECT_EQ(label.text, "Spielen") << "the key is still Play, not the English text shown before";
}

// While inactive the label keeps its old text through the change; it is being enabled again that
// translates it into the current language.
TEST_F(LocalizeTextTest, AHiddenLabelCatchesUpWhenShownAgain) {
    engine::Text& label = Label<engine::Text>("Play");
    label.GetGameObject().SetActive(false);
    LocalizationManager::SetLanguage(0);
    EXPECT_EQ(label.text, "Spielen") << "no longer listening";
    label.GetGameObject().SetActive(true);
    EXPECT_EQ(label.text, "Play");
}

// A character no font of the label's face has: said once for its key and language, naming both.
TEST_F(LocalizeTextTest, ACharacterWithoutAFontIsReportedOncePerKeyAndLanguage) {
    // The table is replaced after the fixture has set up, so the runtime and the manager must both
    // start again. The fonts are copied in because the check needs real faces to search.
    std::filesystem::copy(std::filesystem::path(GF_TEST_ASSETS) / "fonts", assets.Path() / "fonts");
    assets.Write("localization/ui.tsv", "Key\tEnglish\tGerman\nStar\tStar \U0010FFFD\tStern \U0010FFFD\n");
    RestartWithAssets(assets.Path());
    LocalizationManager::Reset();
    testing_support::LogCapture log;
    engine::Text& label = Label<engine::Text>("Star");
    EXPECT_EQ(label.text, "Stern \U0010FFFD");
    // A second label with the same key, then the first one hidden and shown: three enablings in
    // German, yet one warning.
    Label<engine::Text>("Star");
    label.GetGameObject().SetActive(false);
    label.GetGameObject().SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("\"Star\" in German (at Label): no font of the Body face has U+10FFFD", engine::LogLevel::Warning));
    LocalizationManager::SetLanguage(0);
    // Both labels are active and change to English together, which adds one warning rather than
    // two.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << "once more, for English, whichever label shows it";
    EXPECT_TRUE(log.Contains("\"Star\" in English", engine::LogLevel::Warning));
}

}  // namespace
