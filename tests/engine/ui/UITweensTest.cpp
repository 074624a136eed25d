// Tweens of UI elements: an element moved by its anchored position lands where the layout puts
// it (a tween of its Transform would be overwritten by the layout), fades and fills reach their
// ends, and a tween dies with its element.
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class UITweensTest : public ui_testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        tweens = &Rt().AddSystem<tween::TweenSystem>();
    }
    tween::TweenSystem* tweens = nullptr;
};

TEST_F(UITweensTest, AnAnchoredMoveEndsWhereTheLayoutPlacesTheElement) {
    GameObject* panel = Element("Panel", {0, 0}, {200, 200});
    auto* rect = panel->GetComponent<RectTransform>();
    tween::AnchoredMoveTo(*rect, {400, -600}, 0.25f);
    Seconds(0.3f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(400, -600));
    Frames(1);
    EXPECT_EQ(rect->ScreenCenter(), Screen({400, -600}));
}

// A particle sent to another element's place on screen, inside a turned and scaled parent.
TEST_F(UITweensTest, AnElementMovedToAScreenPointStaysThereInTheLayout) {
    GameObject* parent = Element("Parent", {100, 50}, {400, 400});
    parent->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    parent->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* target = Element("Target", {-300, 400}, {50, 50});
    GameObject* particle = Element("Particle", {0, 0}, {40, 40}, parent);
    Frames(1);
    auto* rect = particle->GetComponent<RectTransform>();
    const glm::vec2 goal = target->GetComponent<RectTransform>()->ScreenCenter();
    rect->SetPivotScreenPosition(goal);
    EXPECT_EQ(rect->PivotScreenPosition(), goal) << "at once";
    Frames(1);
    EXPECT_NEAR(rect->PivotScreenPosition().x, goal.x, 1e-3f) << "and after the next layout";
    EXPECT_NEAR(rect->PivotScreenPosition().y, goal.y, 1e-3f);
}

TEST_F(UITweensTest, FadesAndFillsReachTheirEnds) {
    Image* bar = Box("Bar", {0, 0}, {600, 40});
    bar->imageType = ImageType::Filled;
    bar->fillAmount = 0;
    auto* group = bar->GetGameObject().AddComponent<CanvasGroup>();
    tween::FadeTo(*group, 0.0f, 0.2f);
    tween::FillTo(*bar, 0.75f, 0.2f);
    tween::ColorTo(*bar, {1, 0, 0, 0.5f}, 0.2f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.75f);
    EXPECT_EQ(bar->Color(), glm::vec4(1, 0, 0, 0.5f));
}

TEST_F(UITweensTest, ATweenDiesWithItsElement) {
    GameObject* toast = Element("Toast", {0, 0}, {200, 100});
    tween::AnchoredMoveTo(*toast->GetComponent<RectTransform>(), {0, 500}, 1.0f);
    Frames(2);
    ActiveScene().Destroy(*toast);
    Frames(2);
    EXPECT_EQ(tweens->Runner().ActiveCount(), 0u);
}

}  // namespace
