// Screens mirror their way back and their bars for a right-to-left language, and a change back to
// a left-to-right language gives the designed element back exactly.
#include "game/localization/RightToLeftMirror.h"

#include "engine/core/GameObject.h"
#include "engine/platform/FixedLocaleProvider.h"
#include "engine/ui/Icon.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "game/localization/LocalizationManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace {

class RightToLeftMirrorTest : public testing_support::RuntimeFixture {
protected:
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
    testing_support::TempFolder assets;
};

TEST_F(RightToLeftMirrorTest, MirrorsWhatTheElementHasAndUndoesItForALeftToRightLanguage) {
    engine::GameObject* object = ActiveScene().CreateGameObject("Back");
    object->SetActive(false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {0.25f, 1};
    rect->pivot = {0, 1};
    rect->anchoredPosition = {30, -30};
    auto* slider = object->AddComponent<engine::Slider>();
    auto* label = object->AddComponent<engine::Text>();
    label->alignment = engine::TextAnchor::UpperLeft;
    object->AddComponent<RightToLeftMirror>();
    object->SetActive(true);

    EXPECT_TRUE(object->GetComponent<RightToLeftMirror>()->Mirrored());
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.75f, 1));
    EXPECT_EQ(rect->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(rect->pivot, glm::vec2(1, 1));
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(-30, -30));
    EXPECT_EQ(slider->direction, engine::SliderDirection::RightToLeft);
    EXPECT_EQ(label->alignment, engine::TextAnchor::UpperRight);

    LocalizationManager::SetLanguage(0);  // English
    EXPECT_FALSE(object->GetComponent<RightToLeftMirror>()->Mirrored());
    EXPECT_EQ(rect->anchorMin, glm::vec2(0, 1));
    EXPECT_EQ(rect->anchorMax, glm::vec2(0.25f, 1));
    EXPECT_EQ(rect->pivot, glm::vec2(0, 1));
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(30, -30));
    EXPECT_EQ(slider->direction, engine::SliderDirection::LeftToRight);
    EXPECT_EQ(label->alignment, engine::TextAnchor::UpperLeft);
}

TEST_F(RightToLeftMirrorTest, AnArrowPointsTheOtherWayAndAShownElementIsNotMirroredTwice) {
    engine::GameObject* arrow = ActiveScene().CreateGameObject("Arrow");
    arrow->SetActive(false);
    auto* icon = arrow->AddComponent<engine::Icon>();
    icon->icon = {"back"};
    arrow->AddComponent<RightToLeftMirror>()->mirroredIcon = {"next"};
    arrow->SetActive(true);
    EXPECT_EQ(icon->icon.name, "next");
    arrow->SetActive(false);
    arrow->SetActive(true);
    EXPECT_EQ(icon->icon.name, "next") << "shown again in the same language";
    LocalizationManager::SetLanguage(0);
    EXPECT_EQ(icon->icon.name, "back");
    LocalizationManager::SetLanguage(1);
    EXPECT_EQ(icon->icon.name, "next");
}

}  // namespace
