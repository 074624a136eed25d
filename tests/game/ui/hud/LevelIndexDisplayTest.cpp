// The level number on screen: the saved index counted from 1 plus the offset, through the
// label's translated format, refreshed when enabled and when the curtain covers the screen.
#include "engine/platform/FixedLocaleProvider.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "game/localization/LocalizationManager.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"
#include "game/ui/hud/LevelIndexDisplay.h"
#include "game/ui/hud/LevelIndexDisplaySceneObject.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace {

// A store made before the runtime and gone after it.
struct StoreFolder {
    testing_support::TempFolder store;
};

// StoreFolder stands first in the base list, so C++ builds the folder before the runtime and
// destroys it last. The store opened on its path therefore has its directory for the whole life of
// the runtime.
class LevelIndexDisplayTest : public StoreFolder, public testing_support::RuntimeFixture {
protected:
    // The member language is declared last, yet its default initializer has already run when this
    // body reads it, so tests start in English.
    LevelIndexDisplayTest() {
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(store.Path()));
        engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>(language));
        LocalizationManager::Reset();
    }
    // The store and the locale provider are set through static calls and would otherwise reach the
    // next test. This body runs before the bases are destroyed, so the store is let go while its
    // folder still exists.
    ~LevelIndexDisplayTest() override {
        LocalizationManager::Reset();
        engine::LocaleProvider::Use(nullptr);
        Prefs::UseStore(nullptr);
    }

    // A display whose label is a child designed with `designedText`.
    engine::TextLabel& Display(const std::string& designedText, int32_t offset) {
        engine::GameObject* object = ActiveScene().CreateGameObject("LevelNumber");
        // The object stays inactive until the label, its text and the offset are in place, because
        // the display reads them when it is enabled.
        object->SetActive(false);
        engine::GameObject* child = ActiveScene().CreateGameObject("Label", &object->GetTransform());
        auto* label = child->AddComponent<engine::TextLabel>();
        label->text = designedText;
        object->AddComponent<LevelIndexDisplaySceneObject>()->offset = offset;
        object->SetActive(true);
        return *label;
    }
    // The same display on a UI text.
    engine::Text& UiDisplay(const std::string& designedText, int32_t offset) {
        engine::GameObject* object = ActiveScene().CreateGameObject("LevelNumber");
        object->SetActive(false);
        auto* label = ActiveScene().CreateGameObject("Label", &object->GetTransform())->AddComponent<engine::Text>();
        label->text = designedText;
        object->AddComponent<LevelIndexDisplay>()->offset = offset;
        object->SetActive(true);
        return *label;
    }
    // Writes only the saved value. A display that is already enabled keeps its old text until it
    // is enabled again or a level transition starts.
    static void SavedIndex(int32_t index) { GameState::Default().Get<LevelIndexSavable>()->SetValue(index); }

    std::string language = "English";
};

TEST_F(LevelIndexDisplayTest, ShowsTheSavedIndexFromOnePlusTheOffset) {
    // The number is index + 1 + offset, so 6 with offset -1 gives 6. In the last row 2147483647 +
    // 1 + 2147483647 is 4294967295, which needs a sum wider than 32 signed bits.
    const struct {
        int32_t index, offset;
        const char* shown;
    } cases[] = {{0, 0, "Level 1"}, {0, 1, "Level 2"}, {6, 0, "Level 7"}, {6, -1, "Level 6"},
                 // The last level, and an edited store's largest index: no number overflows.
                 {2147483646, 0, "Level 2147483647"}, {2147483646, 1, "Level 2147483648"},
                 {2147483647, 2147483647, "Level 4294967295"}};
    for (const auto& c : cases) {
        SavedIndex(c.index);
        EXPECT_EQ(Display("LevelNumber", c.offset).text, c.shown) << "index " << c.index << ", offset " << c.offset;
    }
}

TEST_F(LevelIndexDisplayTest, ChangesOnlyWhenEnabledAgainOrAtTheNextCurtain) {
    SavedIndex(0);
    engine::TextLabel& label = Display("LevelNumber", 0);
    SavedIndex(1);  // the summary advanced the level
    EXPECT_EQ(label.text, "Level 1");
    // No frame runs between this event and the check, so the display has to rewrite its label
    // inside the call.
    LevelTransitionStarted{}.Invoke();
    EXPECT_EQ(label.text, "Level 2");
    SavedIndex(2);
    // The label sits on a child, so its parent is the object to switch off and on. No transition
    // is sent this time, which leaves enabling as the only cause of "Level 3".
    engine::GameObject& display = label.GetTransform().Parent()->GetGameObject();
    display.SetActive(false);
    display.SetActive(true);
    EXPECT_EQ(label.text, "Level 3");
}

TEST_F(LevelIndexDisplayTest, AKeyWithoutTranslationIsTheFormatItself) {
    // The lookup falls back to the key, which then serves as the format: 4 + 1 + 0 fills {0} with
    // 5, and a text without a placeholder comes out unchanged.
    SavedIndex(4);
    EXPECT_EQ(Display("Stage {0}", 0).text, "Stage 5");
    EXPECT_EQ(Display("No number", 0).text, "No number");
}

TEST_F(LevelIndexDisplayTest, AUiTextShowsItTheSameWay) {
    SavedIndex(2);
    engine::Text& label = UiDisplay("LevelNumber", 1);
    EXPECT_EQ(label.text, "Level 4");
    SavedIndex(3);
    LevelTransitionStarted{}.Invoke();
    EXPECT_EQ(label.text, "Level 5");
}

TEST_F(LevelIndexDisplayTest, ReadsTheFormatOfTheDeviceLanguage) {
    language = "Russian";
    // The constructor has already installed an English provider, so changing the member alone is
    // not enough. The new provider goes in before the display is made.
    engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>(language));
    SavedIndex(2);
    EXPECT_EQ(Display("LevelNumber", 0).text, "Уровень 3");
}

}  // namespace
