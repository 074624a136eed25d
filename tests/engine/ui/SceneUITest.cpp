// UI built from designer data and UI over the game world: the demonstration scene loads with its
// switches, slider and button row in place, and a press that lands on the UI never reaches a
// collider beneath it, while one beside the UI does.
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITypes.h"
#include "tests/engine/ui/UIFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Runs the UI together with a scene in two settings. DemoSceneTest loads the demonstration scene
// from its file and checks the state and positions that the data gives its widgets, then presses
// its play button. UIOverTheWorld builds a camera, a wide collider and one UI box over it by hand,
// and a Recorder on the collider counts the presses that get past the UI. Both inject pointer
// events and run frames before they look at the outcome.
class DemoSceneTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        // The types are registered before the scene is loaded, as loading has to create components
        // of these types from the data.
        RegisterRenderTypes();
        RegisterUITypes();
        Rt().AddSystem<InputSystem>();
        Rt().AddSystem<UISystem>();
        Rt().LoadScene("scenes/ui-demo.json");
        Frames(1);
    }
    // The path must name an object in the scene, since the found object is used directly; the
    // component itself may come back null.
    template <class T> T* Get(const char* path) { return ActiveScene().Find(path)->GetComponent<T>(); }
};

TEST_F(DemoSceneTest, SwitchesShowTheirDesignedState) {
    EXPECT_TRUE(Get<Toggle>("UI/Panel/Sound/Switch")->IsOn());
    EXPECT_TRUE(ActiveScene().Find("UI/Panel/Sound/Switch/On")->ActiveSelf());
    EXPECT_FALSE(ActiveScene().Find("UI/Panel/Sound/Switch/Off")->ActiveSelf());
    EXPECT_FALSE(Get<Toggle>("UI/Panel/Vibration/Switch")->IsOn());
    EXPECT_TRUE(ActiveScene().Find("UI/Panel/Vibration/Switch/Off")->ActiveSelf());
}

TEST_F(DemoSceneTest, TheSliderShowsItsValueAndTheRowIsCentred) {
    auto* slider = Get<Slider>("UI/Panel/Music/Slider");
    EXPECT_FLOAT_EQ(slider->Value(), 7);
    // The fill is drawn by moving its right anchor: a value of 7 puts it at 0.7 of the track's
    // width.
    EXPECT_FLOAT_EQ(Get<RectTransform>("UI/Panel/Music/Slider/Track/Fill")->anchorMax.x, 0.7f);
    // Three 150-unit buttons 56 apart, centred on the 1080-unit canvas: 270 + (-206, 0, 206) / 2 pixels.
    const float xs[] = {167, 270, 373};
    const char* names[] = {"UI/Buttons/Settings", "UI/Buttons/Back", "UI/Buttons/Shop"};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Get<RectTransform>(names[i])->ScreenCenter().x, xs[i], 0.01f) << names[i];
}

TEST_F(DemoSceneTest, TappingThePlayButtonClicksIt) {
    auto* play = Get<Button>("UI/Panel/Play");
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    // Already in screen pixels, so it is injected as it is, and the test still holds if the
    // scene's layout moves the button.
    const glm::vec2 centre = play->GetComponent<RectTransform>()->ScreenCenter();
    Input::InjectPointerDown(centre);
    // Press and release are queued before any frame runs: a tap this quick must still become one
    // click.
    Input::InjectPointerUp(centre);
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DemoSceneTest, HoldingThePlayButtonPressesItIn) {
    auto* play = Get<Button>("UI/Panel/Play");
    auto* rect = play->GetComponent<RectTransform>();
    const glm::vec2 resting = rect->ScreenCenter();
    Input::InjectPointerDown(resting);
    Frames(2);
    EXPECT_TRUE(play->IsPressed());
    EXPECT_NEAR(rect->ScreenCenter().y, resting.y - 6, 0.01f) << "12 canvas units, 6 pixels, down";
}

// Counts the pointer presses delivered to its object; it sits beside the collider to show whether
// the scene got one.
class Recorder : public Component {
    GF_TYPE(Recorder, Component)
public:
    int downs = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
};

// A collider across the whole middle of the world under a UI button in the middle of the screen.
class UIOverTheWorld : public ui_testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Zero gravity, so that nothing in the world falls while the frames run.
        Rt().AddSystem<PhysicsWorld>(glm::vec2(0.0f));
        GameObject* camera = ActiveScene().CreateGameObject("Main Camera");
        // Marks this as the main camera, the view through which a screen point is matched to the
        // world.
        camera->SetTag(Camera::kMainCameraTag);
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        GameObject* lid = ActiveScene().CreateGameObject("Lid");
        lid->AddComponent<BoxCollider2D>()->size = {8, 2};
        recorder = lid->AddComponent<Recorder>();
        // A plain image in spite of its name: no Button component is needed to stop a press, a
        // graphic that takes raycasts is enough.
        Box("Button", {0, 0}, {200, 100});
        Frames(1);
    }
    Recorder* recorder = nullptr;
};

TEST_F(UIOverTheWorld, APressOnTheUIDoesNotReachTheColliderBeneath) {
    Tap({0, 0});
    EXPECT_EQ(recorder->downs, 0);
    // The button ends 100 units from the middle, so this tap misses it. Its one press proves that
    // the lid can be reached, and so that the UI caused the zero above.
    Tap({300, 0});  // beside the button, still on the lid
    EXPECT_EQ(recorder->downs, 1);
}

// Both elements are placed clear of the box in the middle, and neither has its raycast setting
// touched: text and icons let presses through by default, unlike the images made by Box.
TEST_F(UIOverTheWorld, ALabelOrIconOverTheCourseLetsPressesThrough) {
    Element("Score", {300, 0}, {300, 100})->AddComponent<Text>()->SetText("12");
    Element("Star", {-300, 0}, {100, 100})->AddComponent<Icon>()->SetIcon({"star"});
    Frames(1);
    Tap({300, 0});
    Tap({-300, 0});
    EXPECT_EQ(recorder->downs, 2);
}

TEST_F(UIOverTheWorld, AGroupThatLetsPressesThroughLetsTheSceneHaveThem) {
    // The image stays where it is and still takes raycasts itself; the group alone opens the way
    // to the lid, which now gets the tap that the first test kept from it.
    canvasObject->GetTransform().Find("Button")->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(recorder->downs, 1);
}

}  // namespace
