// Presses on the UI: which element a screen point hits (drawing order, groups that let presses
// through, masks), what the press tells the element, when a button clicks, and that the scene and
// the touch input know the press was on the UI.
#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UIFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using ui_testing::UIFixture;

namespace {

// Builds small element trees on the fixture's canvas and checks them by two routes: pointer input
// injected into Input, which is acted on in the frames run after it, and UISystem::Press, which
// answers at once with a result. Positions and sizes are in canvas units about the middle of the
// canvas, and Screen turns them into the screen points that raycasts and injected input take.
// Frames lays the tree out, so a raycast follows a frame run after the last change. Clicks adds
// one button and a shared click counter, and ScriptedPressUnder builds on it to hold both routes
// to the same answer.
class PointerOnUITest : public UIFixture {};

// Back spans x -300 to 300 and Front 0 to 200, so x = 100 lies in both and the later box wins,
// -200 lies in Back alone and 400 in neither.
TEST_F(PointerOnUITest, TheLastDrawnElementUnderThePointIsHit) {
    Image* back = Box("Back", {0, 0}, {600, 600});
    Image* front = Box("Front", {100, 0}, {200, 200});
    Frames(1);
    EXPECT_EQ(UISystem::UIRaycast(Screen({100, 0})).graphic, front);
    EXPECT_EQ(UISystem::UIRaycast(Screen({-200, 0})).graphic, back);
    EXPECT_FALSE(UISystem::UIRaycast(Screen({400, 0}))) << "outside both";
    EXPECT_TRUE(Input::IsOverUI(Screen({-200, 0})));
    EXPECT_FALSE(Input::IsOverUI(Screen({400, 0})));
}

// All three graphics contain the middle of the screen, so only drawing order can decide the hit.
// The overlay's sorting order of 5 puts its curtain above the whole first canvas.
TEST_F(PointerOnUITest, AChildIsOverItsParentAndAHigherCanvasOverBoth) {
    GameObject* parent = Element("Parent", {0, 0}, {400, 400});
    parent->AddComponent<Image>();
    Image* child = Box("Child", {0, 0}, {100, 100}, parent);
    GameObject* overlayObject = ActiveScene().CreateGameObject("Overlay");
    overlayObject->AddComponent<Canvas>()->sortingOrder = 5;
    overlayObject->AddComponent<CanvasScaler>();
    GameObject* curtain = ActiveScene().CreateGameObject("Curtain", &overlayObject->GetTransform());
    curtain->AddComponent<RectTransform>();  // fills the screen
    auto* curtainImage = curtain->AddComponent<Image>();
    Frames(1);
    EXPECT_EQ(UISystem::UIRaycast(Screen({0, 0})).graphic, curtainImage);
    // With the curtain gone the hit falls to the child and not to its larger parent, which holds
    // the point too. The frame comes first so that the raycast sees the change.
    overlayObject->SetActive(false);
    Frames(1);
    EXPECT_EQ(UISystem::UIRaycast(Screen({0, 0})).graphic, child);
}

struct PassCase {
    const char* name;
    bool raycastTarget, groupBlocks;
    // The expected result: true only when both flags above are true, since either one being false
    // is enough to let the press through.
    bool hitsFront;
};
// GoogleTest finds this overload by argument type and prints the case's name in a failure instead
// of the struct's raw bytes.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class PressesThrough : public PointerOnUITest, public testing::WithParamInterface<PassCase> {};

TEST_P(PressesThrough, OnlyBlockingTargetsStopPresses) {
    const PassCase& c = GetParam();
    // Back lies under the whole of Front, so a press that Front lets through has a definite
    // element to land on.
    Image* back = Box("Back", {0, 0}, {600, 600});
    Image* front = Box("Front", {0, 0}, {200, 200});
    front->raycastTarget = c.raycastTarget;
    front->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = c.groupBlocks;
    Frames(1);
    EXPECT_EQ(UISystem::UIRaycast(Screen({0, 0})).graphic, c.hitsFront ? static_cast<Graphic*>(front) : back);
}

INSTANTIATE_TEST_SUITE_P(Cases, PressesThrough,
                         testing::Values(PassCase{"BlockingTarget", true, true, true}, PassCase{"NotARaycastTarget", false, true, false},
                                         PassCase{"GroupLetsPressesThrough", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mask spans -100 to 100 and the content -400 to 400, so (50, 50) is inside both, while (300,
// 0) is inside the content's rectangle only.
TEST_F(PointerOnUITest, AMaskKeepsPressesOutsideItFromWhatItClips) {
    GameObject* window = Element("Window", {0, 0}, {200, 200});
    window->AddComponent<Mask>();
    Image* content = Box("Content", {0, 0}, {800, 800}, window);
    Frames(1);
    EXPECT_EQ(UISystem::UIRaycast(Screen({50, 50})).graphic, content);
    EXPECT_FALSE(UISystem::UIRaycast(Screen({300, 0}))) << "the content reaches there, but is clipped";
}

TEST_F(PointerOnUITest, AHiddenOrDisabledElementIsNotHit) {
    Image* box = Box("Box", {0, 0}, {200, 200});
    Frames(1);
    // Shows that the box can be hit at all; without this the misses below would prove nothing.
    ASSERT_TRUE(UISystem::UIRaycast(Screen({0, 0})));
    box->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(UISystem::UIRaycast(Screen({0, 0})));
    // The component is enabled again before its object is switched off, so each switch is tested
    // on its own.
    box->SetEnabled(true);
    box->GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_FALSE(UISystem::UIRaycast(Screen({0, 0})));
}

// Counts what a button and its neighbours hear.
class Clicks : public PointerOnUITest {
protected:
    // The base set-up runs first because it provides the canvas used here. The button spans x -150
    // to 150 and y -75 to 75, so (20, 10) is on it and (400, 400) is not; the closing frame lays
    // it out before a test begins.
    void SetUp() override {
        PointerOnUITest::SetUp();
        Box("Play", {0, 0}, {300, 150});
        button = canvasObject->GetTransform().Find("Play")->GetGameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        Frames(1);
    }
    Button* button = nullptr;
    // Raised by injected taps and scripted presses alike, so a test that uses both sees the sum.
    int clicks = 0;
};

TEST_F(Clicks, PressAndReleaseOnTheButtonClicksOnce) {
    Input::InjectPointerDown(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(clicks, 0) << "a press alone is no click";
    EXPECT_TRUE(button->IsPressed());
    // Released a little away from the press but still on the button, which counts as a click.
    Input::InjectPointerUp(Screen({20, 10}));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(Clicks, ReleasingElsewhereIsNoClick) {
    Input::InjectPointerDown(Screen({0, 0}));
    Frames(1);
    Input::InjectPointerMove(Screen({400, 400}));
    Frames(1);
    EXPECT_FALSE(button->IsPressed()) << "the held pointer left the button";
    Input::InjectPointerUp(Screen({400, 400}));
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, PressingElsewhereAndReleasingOnTheButtonIsNoClick) {
    Input::InjectPointerDown(Screen({400, 400}));
    Frames(1);
    // The move and the release are both injected before the next frame, and two frames run so that
    // a click arriving one frame late would be counted as well.
    Input::InjectPointerMove(Screen({0, 0}));
    Input::InjectPointerUp(Screen({0, 0}));
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, ANotInteractableButtonOrGroupGivesNoClickButStillBlocks) {
    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Input::IsOverUI(Screen({0, 0}))) << "the press still lands on the UI, not on the scene";
    // The button's own flag is restored first, so the group on the canvas is the only thing left
    // that can stop the click.
    button->SetInteractable(true);
    canvasObject->AddComponent<CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    // Pressed says that the press reached the button, not that it clicked: the count stays at 0.
    EXPECT_EQ(UISystem::Press(button->GetGameObject()), UISystem::PressResult::Pressed);
    EXPECT_EQ(clicks, 0) << "a scripted press goes through the same check";
}

// The raycast reports two things: the graphic under the point, here the label, and the object that
// handles the press, here the label's parent.
TEST_F(Clicks, APressOnAChildGraphicGoesToTheButton) {
    Image* label = Box("Label", {0, 0}, {100, 50}, &button->GetGameObject());
    label->raycastTarget = true;
    Frames(1);
    EXPECT_EQ(UISystem::UIRaycast(Screen({0, 0})).graphic, label);
    EXPECT_EQ(UISystem::UIRaycast(Screen({0, 0})).handler, &button->GetGameObject());
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UISystem::Press(label->GetGameObject()), UISystem::PressResult::Pressed) << "a scripted press of the label";
    EXPECT_EQ(clicks, 2);
}

TEST_F(Clicks, AHeldButtonSinksAndTakesThePressedTint) {
    auto* rect = button->GetComponent<RectTransform>();
    Frames(1);
    // Taken before the press as the baseline. The exact comparison after the release shows that
    // the sinking is undone in full and leaves no offset behind.
    const glm::vec2 restingCentre = rect->ScreenCenter();
    Input::InjectPointerDown(Screen({0, 0}));
    Frames(1);
    EXPECT_LT(rect->ScreenCenter().y, restingCentre.y) << "pressed in";
    EXPECT_EQ(button->targetGraphic->StateTint(), button->pressedColor);
    Input::InjectPointerUp(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(rect->ScreenCenter(), restingCentre);
    button->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(button->targetGraphic->StateTint(), button->disabledColor);
}

TEST_F(Clicks, AScriptedPressOfAHiddenButtonDoesNothing) {
    button->GetGameObject().SetActive(false);
    // No frame runs after the object is switched off, so the refusal rests on its present state
    // and not on the last layout.
    EXPECT_EQ(UISystem::Press(button->GetGameObject()), UISystem::PressResult::NotTakingInput);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UISystem::Press(*canvasObject), UISystem::PressResult::NotUI);
}

TEST_F(Clicks, AScriptedPressUnderAFullScreenLayerIsRefused) {
    Input::SetModalLayer([] { return true; });
    // Asked both before and after a frame: the layer counts from the moment it is set, and it
    // still counts once a frame has passed.
    EXPECT_EQ(UISystem::Press(button->GetGameObject()), UISystem::PressResult::Covered);
    Frames(1);
    EXPECT_EQ(UISystem::Press(button->GetGameObject()), UISystem::PressResult::Covered);
    EXPECT_EQ(clicks, 0);
    Input::SetModalLayer(nullptr);
    EXPECT_EQ(UISystem::Press(button->GetGameObject()), UISystem::PressResult::Pressed);
    EXPECT_EQ(clicks, 1);
}

// Something drawn near the button: over its centre, beside it, or over it but letting presses through.
struct CoverCase {
    const char* name;
    glm::vec2 centre, size;
    bool raycastTarget;
    bool higherCanvas;
    // The expected result: true when the cover takes presses and also lies over the button's
    // centre, whichever canvas it is on.
    bool covers;
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class ScriptedPressUnder : public Clicks, public testing::WithParamInterface<CoverCase> {};

// The finger's tap sets the standard and the script's press must match it: a covered button ends
// with 0 clicks from both, an open one with 1 from each, 2 in all.
TEST_P(ScriptedPressUnder, IsRefusedExactlyWhereAFingersTapIsTakenByTheCover) {
    const CoverCase& c = GetParam();
    GameObject* parent = canvasObject;
    if (c.higherCanvas) {
        parent = ActiveScene().CreateGameObject("Overlay");
        parent->AddComponent<Canvas>()->sortingOrder = 5;
        parent->AddComponent<CanvasScaler>();
    }
    // On the button's own canvas the cover is created after the button, so it is drawn over it
    // without any sorting order.
    Image* cover = Box("Cover", c.centre, c.size, parent);
    cover->raycastTarget = c.raycastTarget;
    Frames(1);
    Tap({0, 0});
    // Saved before the scripted press, which adds to the same counter.
    const int fingerClicks = clicks;
    EXPECT_EQ(fingerClicks, c.covers ? 0 : 1);

    GameObject* over = nullptr;
    EXPECT_EQ(UISystem::Press(button->GetGameObject(), &over),
              c.covers ? UISystem::PressResult::UnderAnother : UISystem::PressResult::Pressed);
    EXPECT_EQ(clicks, 2 * fingerClicks) << "the script's press and the finger's tap agree";
    EXPECT_EQ(over, c.covers ? &cover->GetGameObject() : nullptr);
}

// The 60 by 60 sibling hides only x -30 to 30 of the button but includes the tapped point, so it
// covers. The box beside it starts at x 300, well past the button's edge at 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedPressUnder,
    testing::Values(CoverCase{"CurtainOfAHigherCanvas", {0, 0}, {1080, 1920}, true, true, true},
                    CoverCase{"LaterSiblingOverTheCentre", {0, 0}, {60, 60}, true, false, true},
                    CoverCase{"CurtainLettingPressesThrough", {0, 0}, {1080, 1920}, false, true, false},
                    CoverCase{"BoxBesideTheButton", {400, 0}, {200, 200}, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An element shown by a hook of the frame is over the button for a press before the next layout.
TEST_F(Clicks, AScriptedPressSeesWhatWasShownSinceTheLastLayout) {
    Image* cover = Box("Cover", {0, 0}, {1080, 1920});
    cover->GetGameObject().SetActive(false);
    // This layout is made while the cover is hidden. No frame may run between showing the cover
    // and the press, or the test would no longer check a stale layout.
    Frames(1);
    cover->GetGameObject().SetActive(true);
    EXPECT_EQ(UISystem::Press(button->GetGameObject()), UISystem::PressResult::UnderAnother);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, AThrowingListenerIsLoggedAndTheFrameGoesOn) {
    // Listeners run in the order they were added: the counter from the set-up, this one, then the
    // one below. A count of 1 on each side shows that the exception stopped neither.
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    int after = 0;
    button->onClick.AddListener([&after] { ++after; });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1) << "the listener after the failing one still hears the click";
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

class FailingPress : public Component, public PointerHandler {
    GF_TYPE(FailingPress, Component)
public:
    void OnUIPointerDown(const UIPointerEvent&) override { throw std::runtime_error("no grip"); }
};

class CountedPress : public Component, public PointerHandler {
    GF_TYPE(CountedPress, Component)
public:
    int downs = 0;
    void OnUIPointerDown(const UIPointerEvent&) override { ++downs; }
};

// A pointer hook that throws is logged as every hook is, with its class, hook and object, and the
// next handler of the object still hears the press.
TEST_F(Clicks, AThrowingPointerHandlerIsLoggedLikeEveryHookAndTheNextStillHears) {
    GameObject& play = button->GetGameObject();
    // The failing handler is added before the counting one, so the count of 1 shows that the press
    // went on past the exception.
    play.AddComponent<FailingPress>();
    auto* counted = play.AddComponent<CountedPress>();
    Input::InjectPointerDown(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(counted->downs, 1);
    EXPECT_TRUE(log.Contains("[FailingPress] OnUIPointerDown on '" + play.Path() + "' failed: no grip", LogLevel::Error));
}

}  // namespace
