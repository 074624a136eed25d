// A screen lays itself out right to left while the language reads right to left, and as designed
// again once a left-to-right language is chosen.
#include "game/localization/RightToLeftMirror.h"

#include "engine/core/GameObject.h"
#include "engine/platform/FixedLocaleProvider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "game/localization/LocalizationManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace {

class RightToLeftMirrorTest : public testing_support::RuntimeFixture {
protected:
    // The table and the Arabic provider are in place before the manager is reset, so every test
    // starts in a right-to-left language; in the header's order 0 is English and 1 is Arabic.
    RightToLeftMirrorTest() {
        assets.Write("localization/ui.tsv", "Key\tEnglish\tArabic\nBack\tBack\tرجوع\n");
        RestartWithAssets(assets.Path());
        engine::RegisterUITypes();
        engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>("Arabic"));
        LocalizationManager::Reset();
    }
    ~RightToLeftMirrorTest() override {
        LocalizationManager::Reset();
        engine::LocaleProvider::Use(nullptr);
    }
    // As a member of the derived class the folder is still there while the destructor body above
    // runs, and is destroyed before the base fixture.
    testing_support::TempFolder assets;
};

// The screen is assembled while inactive, so the mirror is first enabled with the rectangle
// already present. Later, the change to Arabic made while the screen is hidden leaves the
// rectangle left to right until it is shown.
TEST_F(RightToLeftMirrorTest, FollowsTheLanguageWhenShownAndWhenTheLanguageChanges) {
    engine::GameObject* screen = ActiveScene().CreateGameObject("Screen");
    screen->SetActive(false);
    auto* rect = screen->AddComponent<engine::RectTransform>();
    screen->AddComponent<RightToLeftMirror>();
    screen->SetActive(true);
    EXPECT_TRUE(rect->RightToLeft());

    LocalizationManager::SetLanguage(0);  // English
    EXPECT_FALSE(rect->RightToLeft());
    screen->SetActive(false);
    LocalizationManager::SetLanguage(1);  // while hidden: it hears no change
    EXPECT_FALSE(rect->RightToLeft());
    screen->SetActive(true);
    EXPECT_TRUE(rect->RightToLeft()) << "shown again in Arabic";
}

// This object is never deactivated, so the mirror takes effect as it is added, with no rectangle
// to find. Anchors from (0, 0) to (1, 1) with no size difference make the new one exactly as large
// as its parent.
TEST_F(RightToLeftMirrorTest, AnElementWithoutARectangleGetsOneThatFillsItsParent) {
    engine::GameObject* screen = ActiveScene().CreateGameObject("Screen");
    screen->AddComponent<RightToLeftMirror>();
    const auto* rect = screen->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(rect->RightToLeft());
    EXPECT_EQ(rect->anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(rect->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(rect->sizeDelta, glm::vec2(0, 0));
}

}  // namespace
