// Tweens in the frame loop: advanced once a frame on game time, and gone with their object or scene.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/RuntimeFixture.h"

using namespace engine;

namespace {

class TweenSystemTest : public testing_support::RuntimeFixture {
protected:
    tween::TweenSystem& tweens = Rt().AddSystem<tween::TweenSystem>();
};

TEST_F(TweenSystemTest, ScaleReachesItsEndInTheFrameItsTimeIsUp) {
    Transform& t = ActiveScene().CreateGameObject("label")->GetTransform();
    tween::ScaleTo(t, 2.0f, 0.1f).SetEase(tween::Ease::Linear);
    Frames(3);  // 0.05 s
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-4);
    Frames(3);  // 0.1 s
    EXPECT_FLOAT_EQ(t.LocalScale().y, 2.0f);
    EXPECT_EQ(tweens.Runner().ActiveCount(), 0u);
}

TEST_F(TweenSystemTest, MoveXKeepsTheOtherAxes) {
    Transform& t = ActiveScene().CreateGameObject("lid")->GetTransform();
    t.SetPosition({1, 2, 3});
    tween::MoveXTo(t, 5.0f, 0.5f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(t.Position().x, 5.0f);
    EXPECT_FLOAT_EQ(t.Position().y, 2.0f);
}

TEST_F(TweenSystemTest, TweensDieWithTheirObjectAndWithTheScene) {
    GameObject* doomed = ActiveScene().CreateGameObject("doomed");
    tween::ScaleTo(doomed->GetTransform(), 3.0f, 1.0f);
    tween::ScaleTo(ActiveScene().CreateGameObject("kept")->GetTransform(), 3.0f, 1.0f);
    Frames(1);
    DestroyImmediate(doomed);
    Frames(2);  // the sanitizer build catches any touch of the destroyed transform
    EXPECT_EQ(tweens.Runner().ActiveCount(), 1u);
    Rt().ReloadActiveScene();
    Frames(1);
    EXPECT_EQ(tweens.Runner().ActiveCount(), 0u);
}

}  // namespace
