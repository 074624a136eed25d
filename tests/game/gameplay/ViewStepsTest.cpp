// The view stepping down after the balls, the trigger below it, and the course's bounds. The main
// camera's orthographic size is 5; gravity is off and balls are given their speed, so that the
// moments they reach the trigger are known.
#include "game/gameplay/BottomScreenTrigger.h"
#include "game/gameplay/CameraFollow.h"
#include "game/gameplay/CameraWidthFit.h"
#include "game/gameplay/CourseBounds.h"
#include "game/rendering/CameraShake.h"
#include "tests/game/gameplay/GameplayFixture.h"
#include "tests/support/CaseName.h"

#include "engine/platform/Screen.h"
#include "engine/ui/ScreenSafeArea.h"
#include "engine/render/Camera.h"

#include <gmock/gmock.h>

using namespace gameplay_test;

namespace {

class ViewStepsTest : public GameplayTest {
protected:
    ViewStepsTest() {
        engine::PhysicsWorld::Current()->SetGravity({0, 0});
        follow = camera->GetGameObject().AddComponent<CameraFollow>();
        follow->startPosition = {0, 0, -10};
        trigger = Build("BottomScreen", {0, 0}, [](engine::GameObject& o) {
                      auto* box = o.AddComponent<engine::BoxCollider2D>();
                      box->size = {12, 0.6f};
                      box->isTrigger = true;
                      o.AddComponent<BottomScreenTrigger>();
                  }).GetComponent<BottomScreenTrigger>();
        Frames(1);
        Spawned(Level(0, 1));
    }
    float ViewY() const { return camera->Position().y; }
    float TriggerY() const { return trigger->GetTransform().Position().y; }

    CameraFollow* follow = nullptr;
    BottomScreenTrigger* trigger = nullptr;
};

// Placed at the height of the view's centre, the trigger starts one unit below the view's bottom
// edge, and the two step down together by half the view's height.
TEST_F(ViewStepsTest, EachCrossingStepsViewAndTriggerDownByTheOrthographicSizeAtMostOnceASecond) {
    EXPECT_FLOAT_EQ(TriggerY(), -6.0f);
    EXPECT_FLOAT_EQ(ViewY(), 0.0f);

    // Two balls reaching the trigger a fifth of a second apart, then falling on.
    BallAt({-1, -4.8f}, {0, -5});
    BallAt({1, -3.8f}, {0, -5});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(TriggerY(), -11.0f);
    EXPECT_FLOAT_EQ(ViewY(), -5.0f);
    EXPECT_EQ(camera->Position().z, -10.0f);
    EXPECT_EQ(Count("BallLeftScreen"), 1u);

    Seconds(1.5f);  // re-armed after a second; the balls reach the trigger's new place
    EXPECT_FLOAT_EQ(TriggerY(), -16.0f);
    EXPECT_FLOAT_EQ(ViewY(), -10.0f);
    EXPECT_EQ(Count("BallLeftScreen"), 2u);
}

TEST_F(ViewStepsTest, AfterTheWinTheTriggerStillStepsButTheViewStays) {
    LevelWin{}.Invoke();
    BallAt({0, -4.8f}, {0, -5});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(TriggerY(), -11.0f);
    EXPECT_FLOAT_EQ(ViewY(), 0.0f);
    EXPECT_TRUE(follow->isWin);
}

TEST_F(ViewStepsTest, ANewLevelPutsBothBackAndReArmsTheTriggerAtOnce) {
    BallAt({0, -4.8f}, {0, -5});
    Seconds(0.3f);
    ASSERT_TRUE(trigger->isTriggered);
    LevelWin{}.Invoke();
    LevelFinished{0, LevelResult::Completed, 0}.Invoke();
    Frames(1);

    Spawned(Level(0, 1));
    EXPECT_FALSE(trigger->isTriggered);
    EXPECT_FALSE(follow->isWin);
    EXPECT_FLOAT_EQ(TriggerY(), -6.0f);
    EXPECT_FLOAT_EQ(ViewY(), 0.0f);
    EXPECT_EQ(follow->currentPosition, glm::vec3(0, 0, -10));

    // The new level's first crossing comes 0.15 s in; a faster ball reaches the trigger's next
    // place 0.94 s in, after the old level's re-arm would have come and within the new one's second.
    BallAt({2, -4.8f}, {0, -5});
    BallAt({-2, -4.0f}, {0, -7});
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(TriggerY(), -11.0f);
    EXPECT_FLOAT_EQ(ViewY(), -5.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(TriggerY(), -11.0f) << "a second crossing within one second";
    EXPECT_EQ(Count("BallLeftScreen"), 2u);
}

TEST_F(ViewStepsTest, OnlyBallsCrossIt) {
    Build("Crate", {0, -4.8f}, [](engine::GameObject& o) {
        o.AddComponent<engine::Rigidbody2D>()->SetVelocity({0, -5});
        o.AddComponent<engine::BoxCollider2D>()->size = {0.3f, 0.3f};
    });
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(TriggerY(), -6.0f);
    EXPECT_EQ(Count("BallLeftScreen"), 0u);
}

// As in the main scene: the view under a rig that the shake holds at rest. A step taken while the
// rig is thrown about moves the view within the rig, so once the shake has died out the view stands
// exactly one step down, not a step plus wherever the rig happened to be.
TEST_F(ViewStepsTest, AStepTakenDuringAShakeLandsWhereItWouldHaveWithoutIt) {
    engine::GameObject* rig = ActiveScene().CreateGameObject("CameraRig");
    engine::GameObject& view = camera->GetGameObject();
    view.SetActive(false);
    view.GetTransform().SetParent(&rig->GetTransform(), true);
    CameraShake* shake = view.AddComponent<CameraShake>();
    view.SetActive(true);
    Spawned(Level(0, 1));
    ASSERT_EQ(camera->Position(), glm::vec3(0, 0, -10));

    CameraShakeRequested{2.0f}.Invoke();  // a second of shaking
    Frames(3);
    ASSERT_NE(rig->GetTransform().Position(), glm::vec3(0.0f)) << "the rig is shaking";
    BallAt({0, -5.75f}, {0, -2});
    Seconds(0.2f);
    ASSERT_EQ(Count("BallLeftScreen"), 1u);
    ASSERT_GT(shake->CurrentIntensity(), 0.0f) << "the step came mid-shake";
    Seconds(0.8f);
    EXPECT_EQ(shake->CurrentIntensity(), 0.0f);
    EXPECT_EQ(rig->GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(ViewY(), -5.0f);
    EXPECT_EQ(camera->Position().x, 0.0f);
}

struct BoundsCase {
    glm::vec2 at;
    bool inside;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << "(" << c.at.x << ", " << c.at.y << ") " << (c.inside ? "inside" : "outside");
}

class CourseBoundsTest : public GameplayTest, public testing::WithParamInterface<BoundsCase> {};

// Bounds 10 wide and 20 high around (1, -3) + offset (0, -2): x from -4 to 6, y from -15 to 5.
TEST_P(CourseBoundsTest, ABallOutsideTheCourseIsTakenOutOfPlayForGood) {
    engine::PhysicsWorld::Current()->SetGravity({0, 0});
    Build("Course", {1, -3}, [](engine::GameObject& o) {
        auto* bounds = o.AddComponent<CourseBounds>();
        bounds->size = {10, 20};
        bounds->offset = {0, -2};
    });
    engine::Ref<engine::GameObject> ball(&BallAt(GetParam().at));
    Frames(2);
    EXPECT_EQ(InPlay(), GetParam().inside ? 1u : 0u);
    EXPECT_EQ(static_cast<bool>(ball), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Course, CourseBoundsTest,
                         testing::Values(BoundsCase{{1, -5}, true}, BoundsCase{{-3.9f, 4.9f}, true},
                                         BoundsCase{{5.9f, -14.9f}, true}, BoundsCase{{-4.1f, 0}, false},
                                         BoundsCase{{6.1f, 0}, false}, BoundsCase{{0, 5.1f}, false},
                                         BoundsCase{{0, -15.1f}, false}),
                         [](const auto& info) {
                             return std::string(info.param.inside ? "Inside" : "Outside") + "X" +
                                    testing_support::CaseName::Number(info.param.at.x) + "Y" +
                                    testing_support::CaseName::Number(info.param.at.y);
                         });

// A course laid out for a view 9 units across and 16 high: every screen shape sees that area whole,
// inside the safe area, and the screen-exit trigger starts below the fitted view.
struct FitCase {
    const char* name;
    int width, height;
    std::optional<glm::vec4> safe;  // none: the whole screen
    float size;  // the fitted orthographic size; the camera's own is 8
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class CameraWidthFitTest : public GameplayTest, public testing::WithParamInterface<FitCase> {
protected:
    ~CameraWidthFitTest() override {
        engine::Screen::ResetToDefault();
        engine::ScreenSafeArea::Reset();
    }
    // The designed area's corners on screen, in pixels: left, bottom, right, top.
    glm::vec4 DesignedAreaOnScreen(const engine::Camera& view) const {
        const glm::vec3 low = view.WorldToScreenPoint(view.GetTransform().Position() + glm::vec3(-4.5f, -8, 0));
        const glm::vec3 high = view.WorldToScreenPoint(view.GetTransform().Position() + glm::vec3(4.5f, 8, 0));
        return {low.x, low.y, high.x, high.y};
    }
};

TEST_P(CameraWidthFitTest, TheDesignedAreaIsWhollyInsideTheSafeAreaOnEveryScreenShape) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    if (GetParam().safe) engine::ScreenSafeArea::Set(*GetParam().safe);
    engine::Camera* view = camera->GetGameObject().GetComponent<engine::Camera>();
    view->orthographicSize = 8;
    camera->GetGameObject().AddComponent<CameraWidthFit>();
    EXPECT_NEAR(view->orthographicSize, GetParam().size, 1e-3f);
    const glm::vec4 area = DesignedAreaOnScreen(*view);
    const glm::vec4 safe = engine::ScreenSafeArea::Rect();
    EXPECT_GE(area[0], safe.x - 0.01f) << "left edge";
    EXPECT_GE(area[1], safe.y - 0.01f) << "bottom edge";
    EXPECT_LE(area[2], safe.x + safe.z + 0.01f) << "right edge";
    EXPECT_LE(area[3], safe.y + safe.w + 0.01f) << "top edge";

    auto* trigger = Build("BottomScreen", {0, 0}, [](engine::GameObject& o) {
                        o.AddComponent<engine::BoxCollider2D>()->isTrigger = true;
                        o.AddComponent<BottomScreenTrigger>();
                    }).GetComponent<BottomScreenTrigger>();
    Frames(1);
    EXPECT_NEAR(trigger->GetTransform().Position().y, -(GetParam().size + 1), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraWidthFitTest,
    testing::Values(FitCase{"Phone9x16", 540, 960, std::nullopt, 8}, FitCase{"Phone9x19_5", 390, 844, std::nullopt, 9.738f},
                    FitCase{"Phone540x1170", 540, 1170, std::nullopt, 9.75f}, FitCase{"Phone9x22", 540, 1320, std::nullopt, 11},
                    FitCase{"Phone9x21", 1080, 2520, std::nullopt, 10.5f}, FitCase{"Tablet3x4", 720, 960, std::nullopt, 8},
                    FitCase{"Landscape", 960, 540, std::nullopt, 8},
                    // A 60 px notch at the top of a 9:16 screen: the view grows so that the top clears it.
                    FitCase{"NotchAtTheTop", 540, 960, glm::vec4{0, 0, 540, 900}, 8 * 480.0f / 420.0f},
                    // Rounded sides 20 px each on a tall phone: the width fits between them.
                    FitCase{"RoundedSides", 540, 1170, glm::vec4{20, 0, 500, 1170}, 9 * 1170.0f / 1000.0f},
                    // Landscape with a notch on the left: the centred view stays clear of it.
                    FitCase{"LandscapeNotch", 960, 540, glm::vec4{400, 0, 560, 540}, 9 * 540.0f / (4 * 80.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

// The window resized and the phone turned round during a level: the view refits in the next frame,
// and the trigger moves with the view's bottom edge, after the step it has taken. The camera's own
// size here is 5, so a 9-unit width needs 8 on a 9:16 screen; a landscape column of the designed
// shape (9 by 10) fits at 5.
TEST_F(ViewStepsTest, TheViewRefitsWhenTheScreenChangesAndTheTriggerFollowsItsBottomEdge) {
    engine::Camera* view = camera->GetGameObject().GetComponent<engine::Camera>();
    camera->GetGameObject().AddComponent<CameraWidthFit>();
    Frames(1);
    ASSERT_FLOAT_EQ(view->orthographicSize, 8.0f);
    EXPECT_FLOAT_EQ(TriggerY(), -9.0f);
    BallAt({0, -8.8f}, {0, -5});
    Seconds(0.5f);
    ASSERT_FLOAT_EQ(ViewY(), -8.0f);
    ASSERT_FLOAT_EQ(TriggerY(), -17.0f);

    struct Turn {
        int width, height;
        float size;
    };
    for (const Turn turn : {Turn{540, 1170, 9.75f}, Turn{960, 540, 5.0f}, Turn{540, 960, 8.0f}}) {
        engine::Screen::SetSize(turn.width, turn.height);
        Frames(2);
        EXPECT_NEAR(view->orthographicSize, turn.size, 1e-3f) << turn.width << " x " << turn.height;
        EXPECT_NEAR(TriggerY(), ViewY() - turn.size - 1, 1e-3f) << turn.width << " x " << turn.height;
    }
    EXPECT_EQ(Count("BallLeftScreen"), 1u) << "a refit is not a crossing";

    Spawned(Level(0, 1));
    EXPECT_FLOAT_EQ(ViewY(), 0.0f);
    EXPECT_NEAR(TriggerY(), -9.0f, 1e-3f) << "a new level starts the trigger below the refitted view";
    engine::Screen::ResetToDefault();
}

}  // namespace
