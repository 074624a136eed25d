// A paused app (in the background on a phone) stands still: no game or real time passes for the
// game, no hook, routine or delayed call runs, and everything goes on from where it was on resume.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace engine;

namespace {

// Counts the frame hooks a component receives and notes the game time at which a wait ends. The
// test starts one timed thing per parameter, lets half of its delay pass, pauses the application
// for 180 frames and then resumes it. Clocks and counters are read right after the pause begins
// and compared once those frames have run. firedAt stays empty until the timed thing happens, so
// it doubles as the flag for whether it did.
class Clockwork : public Component {
    GF_TYPE(Clockwork, Component)
public:
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    std::optional<double> firedAt;  // game time when the timed thing happened

    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }

    Routine GameWait(float seconds) {
        co_await WaitForSeconds{seconds};
        firedAt = Time::NowPrecise();
    }
    Routine RealWait(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        firedAt = Time::NowPrecise();
    }
};

struct TimedCase {
    const char* name;
    std::function<void(Clockwork&, float seconds)> start;
};

class AppPauseTest : public testing_support::RuntimeFixture, public testing::WithParamInterface<TimedCase> {
protected:
    Clockwork* clockwork = ActiveScene().CreateGameObject("clockwork")->AddComponent<Clockwork>();
};

TEST_P(AppPauseTest, StandsStillWhilePausedAndGoesOnWhereItWas) {
    constexpr float kDue = 0.5f;
    Frames(1);
    const double started = Time::NowPrecise();
    GetParam().start(*clockwork, kDue);
    Frames(15);  // a quarter of a second
    // 15 frames at 1/60 s make 0.25 s, half of kDue, so the wait is still open when the pause
    // begins. An ASSERT stops the test here, as the rest means nothing once the wait is over.
    ASSERT_FALSE(clockwork->firedAt);

    Rt().SetApplicationPaused(true);
    const double pausedAt = Time::NowPrecise(), realPausedAt = Time::UnscaledNowPrecise();
    struct Hooks {
        int updates, fixedUpdates, lateUpdates;
    } const before{clockwork->updates, clockwork->fixedUpdates, clockwork->lateUpdates};
    const double loopBefore = Time::RealtimeSinceStartup();
    Frames(180);  // three seconds in the background
    EXPECT_FALSE(clockwork->firedAt) << "happened while paused";
    EXPECT_EQ(Time::NowPrecise(), pausedAt) << "game time went on";
    EXPECT_EQ(Time::UnscaledNowPrecise(), realPausedAt) << "the game's real time went on";
    // 180 frames / 60 = 3.0 s. This shows that frames really were run, so the unchanged counters
    // above and below are not the result of an idle loop.
    EXPECT_NEAR(Time::RealtimeSinceStartup() - loopBefore, 3.0, 1e-6) << "the loop's own clock keeps counting";
    EXPECT_EQ(clockwork->updates, before.updates);
    EXPECT_EQ(clockwork->fixedUpdates, before.fixedUpdates);
    EXPECT_EQ(clockwork->lateUpdates, before.lateUpdates);

    Rt().SetApplicationPaused(false);
    // About 0.25 s of the wait remains, and 20 frames give 0.33 s, enough to finish it with some
    // frames to spare.
    Frames(20);
    ASSERT_TRUE(clockwork->firedAt) << "never happened after the resume";
    // Measured in game time, which stood still, so the pause adds nothing and 0.5 s is expected
    // within a frame and a half (0.025 s). Had the pause counted, the wait would have ended right
    // after the resume, at about 0.27 s.
    EXPECT_NEAR(*clockwork->firedAt - started, kDue, 1.5 / 60) << "the pause counted towards the wait";
    EXPECT_GT(clockwork->updates, before.updates);
    EXPECT_GT(clockwork->fixedUpdates, before.fixedUpdates);
}

// The last argument turns each case's name into the test's suffix, which googletest allows to hold
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Timed, AppPauseTest,
    testing::Values(TimedCase{"GameTimeWait", [](Clockwork& c, float s) { c.StartRoutine(c.GameWait(s)); }},
                    TimedCase{"RealTimeWait", [](Clockwork& c, float s) { c.StartRoutine(c.RealWait(s)); }},
                    TimedCase{"DelayedCall", [](Clockwork& c, float s) { c.Invoke("fire", s, [&c] { c.firedAt = Time::NowPrecise(); }); }}),
    [](const testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

}  // namespace
