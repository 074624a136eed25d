// The play/stop animations: auto-play, the composite over its children, rotation and shake on
// real time.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/effects/UICompositeAnimation.h"
#include "game/ui/effects/UIRotateAnimation.h"
#include "game/ui/effects/UIShakeAnimation.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

class UIAnimationTest : public testing_support::RuntimeFixture {
protected:
    // The object stays inactive until `configure` has run, so the animation wakes with `autoPlay`,
    // `speed` and `limit` already set. With a parent given, it wakes only once that parent is
    // active too.
    template <class A>
    A& Make(const std::function<void(A&)>& configure = {}, engine::Transform* parent = nullptr) {
        engine::GameObject* object = ActiveScene().CreateGameObject("Animation", parent);
        object->SetActive(false);
        A* animation = object->AddComponent<A>();
        if (configure) configure(*animation);
        object->SetActive(true);
        return *animation;
    }
    static float Angle(const engine::Component& c) { return c.GetTransform().EulerZ(); }
};

// Both have the same speed, so `autoPlay` alone tells them apart: 90 degrees a second for 1 s
// gives 90 for one and 0 for the other.
TEST_F(UIAnimationTest, BeforeTheFirstFrameAutoPlayDecides) {
    auto& playing = Make<UIRotateAnimation>([](auto& a) { a.autoPlay = true; a.speed = 90; });
    auto& still = Make<UIRotateAnimation>([](auto& a) { a.speed = 90; });
    Seconds(1.0f);
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_NEAR(Angle(playing), 90.0f, 0.5f);
    EXPECT_FALSE(still.IsPlaying());
    EXPECT_NEAR(Angle(still), 0.0f, 1e-4f);
}

TEST_F(UIAnimationTest, RotationRunsOnRealTimeAndStopsWhereItIs) {
    auto& spin = Make<UIRotateAnimation>([](auto& a) { a.autoPlay = true; a.speed = 60; });
    engine::Time::SetTimeScale(0);
    Frames(30);  // half a second of real time, none of game time
    engine::Time::SetTimeScale(1);
    // Half a second at 60 degrees a second is about 30 degrees. The low bound only has to rule out
    // an animation that stands still with the time scale at 0.
    EXPECT_GT(Angle(spin), 10.0f) << "turning while the game is paused";
    spin.Stop();
    const float stopped = Angle(spin);
    Frames(10);
    EXPECT_FLOAT_EQ(Angle(spin), stopped);
}

TEST_F(UIAnimationTest, AShakeSwingsBetweenItsLimits) {
    auto& shake = Make<UIShakeAnimation>([](auto& a) { a.autoPlay = true; a.speed = 300; a.limit = 30; });
    // Frames until the angle first reaches `target`: 5 degrees a frame at 300 degrees a second.
    const auto framesUntil = [&](float target) {
        int frames = 0;
        // The cap of 100 frames ends the loop if the target is never met. The narrow tolerance
        // asks the angle to land on the limit itself, not to swing past it.
        while (std::abs(shake.CurrentRotation() - target) > 1e-3f && frames < 100) {
            Frames(1);
            ++frames;
        }
        return frames;
    };
    // 30 degrees at 5 a frame take 6 frames, and the seventh allows for the first frame. The full
    // swing below is 60 degrees, hence exactly 12.
    EXPECT_LE(framesUntil(30.0f), 7) << "0 to +30 in 0.1 s, with the first frame";
    EXPECT_EQ(shake.direction, -1.0f) << "reversed at the limit";
    EXPECT_EQ(framesUntil(-30.0f), 12) << "+30 to -30 in 0.2 s";
    // Moves off the limit to about -20, so that the resumed angle can't be confused with a limit
    // or with zero.
    Frames(2);
    const float reached = shake.CurrentRotation();
    shake.Stop();
    // Stop straightens the transform but `CurrentRotation()` keeps the angle reached, which is why
    // the next Play goes on one 5 degree step from there.
    EXPECT_NEAR(Angle(shake), 0.0f, 1e-4f) << "set straight";
    shake.Play();
    Frames(1);
    EXPECT_NEAR(std::abs(shake.CurrentRotation() - reached), 5.0f, 0.01f) << "resumes from the angle reached";
}

TEST_F(UIAnimationTest, ACompositePlaysEveryAnimationBelowItButNotItself) {
    engine::GameObject* root = ActiveScene().CreateGameObject("Group");
    root->SetActive(false);
    auto* composite = root->AddComponent<UICompositeAnimation>();
    auto& spin = Make<UIRotateAnimation>([](auto& a) { a.speed = 90; }, &root->GetTransform());
    // Placed below the spin and not directly below the group, so the composite has to search
    // deeper than its own children.
    auto& shake = Make<UIShakeAnimation>([](auto& a) { a.speed = 90; }, &spin.GetTransform());
    shake.GetGameObject().SetActive(false);  // hidden ones count too
    root->SetActive(true);
    Frames(1);
    composite->Play();
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_TRUE(shake.IsPlaying());
    // The composite is an animation as well, yet its Play only passes the call on and leaves its
    // own state alone.
    EXPECT_FALSE(composite->IsPlaying());
    composite->Stop();
    EXPECT_FALSE(spin.IsPlaying());
    EXPECT_FALSE(shake.IsPlaying());
}

}  // namespace
