// Value tweens and the runner: exact end times, start values, rounding, complete and kill, targets
// that die, game and real time, loops, pause, and tweens made while the runner updates.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "tests/engine/tween/TweenProperty.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace engine::tween;
using tween_test::Property;
using tween_test::Step;

namespace {

// Plays tweens against a runner that the tests advance by hand with chosen time steps, then
// compares the moved value, the handle's state and the number of completions. New tweens join the
// newest runner, and Step advances that same one, so time must be stepped after the tween is made
// and while its runner is still the newest. A table row that declares its own runner therefore
// plays its tweens apart from the fixture's runner and from the other rows. Getters and setters
// refer to locals of the test body, so those locals must outlive every update.
class TweenTest : public testing::Test {
protected:
    // Built before the test body, so it is the current runner until a test makes a newer one. It
    // also outlives the body's locals, which tweens may still refer to, so it must not be updated
    // after the body ends.
    TweenRunner runner;
};

struct EndTiming {
    float duration;
    float step;
    // Counts the step that reaches or passes the duration: with 0.3 s steps, three make 0.9 s and
    // the fourth ends a 1 s tween.
    int stepsToEnd;
};

TEST_F(TweenTest, ReachesTheExactEndInTheUpdateWhereTimeAddsUpToTheDuration) {
    // Fifteen steps of 1/60 s add up to 0.25 s only within float rounding, yet the end must not
    // slip to a sixteenth. The zero duration row ends in its first update, even one of no time,
    // but not when it is made.
    const EndTiming cases[] = {
        {0.25f, 0.0625f, 4}, {0.25f, 1 / 60.0f, 15}, {1.0f, 0.3f, 4}, {0.5f, 0.5f, 1}, {0.0f, 0.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << ", step " << c.step);
        TweenRunner row;
        Property p{0.1f};
        int completions = 0;
        // The later SetEase replaces the linear ease that the helper sets.
        Tween t = p.To(0.7f, c.duration).SetEase(Ease::InOutSine).OnComplete([&] { ++completions; });
        // Starts at 1 to stop one step short of the end. With a count of 1 it does not run, and
        // the checks below see a tween that was never updated.
        for (int i = 1; i < c.stepsToEnd; ++i) Step(c.step);
        EXPECT_LT(p.value, 0.7f);
        EXPECT_TRUE(t.IsActive());
        EXPECT_EQ(completions, 0);

        Step(c.step);
        EXPECT_EQ(p.value, 0.7f);  // exactly, not through the curve
        EXPECT_TRUE(t.IsComplete());
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(completions, 1);

        const int writes = p.writes;
        Step(1.0f);
        EXPECT_EQ(p.writes, writes) << "an ended tween keeps writing";
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    Property p{0};
    Tween t = p.To(10, 1).SetDelay(0.5f);
    // The duration includes the delay: 0.5 + 1.
    EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
    Step(0.25f);
    EXPECT_EQ(p.reads + p.writes, 0);

    p.value = 4;  // moved by someone else before the tween starts
    // The delay is now used up exactly, so the getter runs once and the value stays at the 4 it
    // finds, with no playing time passed yet.
    Step(0.25f);
    EXPECT_EQ(p.reads, 1);
    EXPECT_EQ(p.value, 4);
    Step(0.5f);
    // Halfway from 4 to 10. A start value taken when the tween was made would give 5 here.
    EXPECT_FLOAT_EQ(p.value, 7);
    EXPECT_EQ(p.reads, 1);
}

struct Rounding {
    int32_t end;
    float elapsed;
    int32_t expected;
};

TEST_F(TweenTest, IntsRoundToTheNearestHalvesToEven) {
    // The times are exact in binary, so 2.5, 7.5 and -2.5 are true halves and go to 2, 8 and -2.
    // Truncating would turn 7.5 into 7 and -3.75 into -3.
    const Rounding cases[] = {
        {10, 0.125f, 1}, {10, 0.25f, 2}, {10, 0.75f, 8}, {10, 0.5f, 5}, {-10, 0.25f, -2}, {-10, 0.375f, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end << " at " << c.elapsed);
        TweenRunner row;
        int32_t value = 0;
        // The returned handle is dropped: the runner plays the tween without it.
        To([&] { return value; }, [&](int32_t v) { value = v; }, c.end, 1.0f).SetEase(Ease::Linear);
        Step(c.elapsed);
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(TweenTest, VectorsAndColoursMoveEveryComponent) {
    glm::vec2 position{0, 0};
    glm::vec3 scale{1, 1, 1};
    glm::vec4 colour{1, 0, 0, 1};
    To([&] { return position; }, [&](glm::vec2 v) { position = v; }, glm::vec2{2, -4}, 1).SetEase(Ease::Linear);
    To([&] { return scale; }, [&](glm::vec3 v) { scale = v; }, glm::vec3{0, 2, 3}, 1).SetEase(Ease::Linear);
    To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4{0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    // Half of a linear move has an exact float result for these numbers, so plain equality will
    // do.
    EXPECT_EQ(position, (glm::vec2{1, -2}));
    EXPECT_EQ(scale, (glm::vec3{0.5f, 1.5f, 2}));
    EXPECT_EQ(colour, (glm::vec4{0.5f, 0, 0.5f, 0.5f}));
    Step(0.5f);
    EXPECT_EQ(colour, (glm::vec4{0, 0, 1, 0}));
}

struct EaseSetting {
    const char* name;
    std::function<void(Tween&)> apply;
    float elapsed;  // of a tween from 0 to 1 over 1 s
    float expected;
};

TEST_F(TweenTest, EaseShapesTheValue) {
    // The default row takes its expected value from the default ease itself, so it holds whichever
    // curve that is. Out cubic gives 1 - 0.5^3 = 0.875, and the last row shows that a value may
    // pass the end on its way.
    const EaseSetting cases[] = {
        {"default", [](Tween&) {}, 0.5f, Evaluate(kDefaultEase, 0.5f)},
        {"out cubic", [](Tween& t) { t.SetEase(Ease::OutCubic); }, 0.5f, 0.875f},
        {"designer curve", [](Tween& t) { t.SetEase([](float x) { return x * x * x; }); }, 0.5f, 0.125f},
        // The panels' overshoot of 1 peaks at 28/27, two thirds of the way.
        {"out back, overshoot 1", [](Tween& t) { t.SetEase(Ease::OutBack, 1.0f); }, 2 / 3.0f, 28 / 27.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenRunner row;
        float value = 0;
        Tween t = To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        c.apply(t);
        Step(c.elapsed);
        EXPECT_NEAR(value, c.expected, 1e-5f);
    }
}

enum class TweenStop { Kill, Complete };

struct TweenStopCase {
    TweenStop stop;
    float expectedValue;
    int expectedCompletions;
};

TEST_F(TweenTest, CompleteJumpsToTheEndKillStopsWhereItStands) {
    const TweenStopCase cases[] = {{TweenStop::Kill, 0.5f, 0}, {TweenStop::Complete, 1.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stop == TweenStop::Kill ? "kill" : "complete");
        TweenRunner row;
        Property p{0};
        int completions = 0;
        Tween t = p.To(1, 1).OnComplete([&] { ++completions; });
        // Stopping goes through the copy and the checks through the first handle, which shows that
        // both stand for the same tween.
        Tween copy = t;
        Step(0.5f);
        c.stop == TweenStop::Kill ? copy.Kill() : copy.Complete();
        EXPECT_EQ(p.value, c.expectedValue);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_FALSE(t.IsActive());
        // Both stops leave the tween inactive, so only IsComplete tells a finished tween from a
        // killed one.
        EXPECT_EQ(t.IsComplete(), c.stop == TweenStop::Complete);

        // The handle stays usable and changes nothing any more.
        t.Kill();
        t.Complete();
        t.Play();
        Step(1);
        EXPECT_EQ(p.value, c.expectedValue);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_EQ(row.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, EmptyHandlesAreSafe) {
    // Default-made handles stand for no tween: questions answer false or zero, and commands do
    // nothing.
    Tween t;
    Sequence s;
    EXPECT_FALSE(t);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FALSE(t.IsComplete());
    EXPECT_EQ(s.Duration(), 0.0f);
    t.Kill();
    s.Complete();
    t.Pause();
    s.Play();
}

TEST_F(TweenTest, ExpiredTargetIsNeverTouchedAgain) {
    auto life = std::make_shared<char>(0);
    // Two stages are covered: one tween is under way when the target dies, the other is still in
    // its delay and has not read its start value.
    Property started{0}, waiting{0};
    Tween a = started.To(1, 1).SetTarget(life).OnComplete([] { ADD_FAILURE() << "OnComplete of a dead tween"; });
    Tween b = waiting.To(1, 1).SetDelay(2).SetTarget(life);
    Step(0.5f);
    EXPECT_GT(started.value, 0);

    // This drops the last owner, so it also shows that the tweens do not keep their target alive.
    life.reset();
    started.gone = waiting.gone = true;
    EXPECT_FALSE(a.IsActive());
    a.Complete();  // dies without a word, even when asked to complete
    // Takes the time to 3.5 s, past the second tween's 2 s delay and 1 s of play, so a tween that
    // was still alive would have touched its property.
    Step(3);
    b.Complete();
    EXPECT_FALSE(a.IsComplete());
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, RealTimeTweensIgnoreATimeScaleOfZero) {
    Property game{0}, real{0};
    game.To(1, 1);
    Tween r = real.To(1, 1).SetIgnoreTimeScale();
    // Update takes game time first and real time second. Step passes the same value for both, so
    // it cannot show the difference.
    runner.Update(0, 0.25f);
    runner.Update(0, 0.5f);
    EXPECT_EQ(game.value, 0);
    EXPECT_FLOAT_EQ(real.value, 0.75f);
    runner.Update(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(game.value, 0.5f);
    EXPECT_TRUE(r.IsComplete());
}

struct Checkpoint {
    float time;  // since the tween was made
    float value;
};

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<Checkpoint> checkpoints;  // the last one is the end
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    // A restart ends on the end value, not back on the start. A yoyo ends where its last loop
    // leads: 0 after two loops, 1 after three. The large steps cross several loop ends in one
    // update, so 2.25 s must land a quarter into the third loop.
    const LoopCase cases[] = {
        {"restart twice", 2, LoopType::Restart, {{0.5f, 0.5f}, {1.25f, 0.25f}, {2.0f, 1.0f}}},
        {"restart thrice, large steps", 3, LoopType::Restart, {{2.25f, 0.25f}, {4.0f, 1.0f}}},
        {"yoyo twice", 2, LoopType::Yoyo, {{0.5f, 0.5f}, {1.25f, 0.75f}, {2.0f, 0.0f}}},
        {"yoyo thrice, large steps", 3, LoopType::Yoyo, {{2.5f, 0.5f}, {3.0f, 1.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenRunner row;
        Property p{0};
        int completions = 0;
        Tween t = p.To(1, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        EXPECT_FLOAT_EQ(t.Duration(), static_cast<float>(c.loops));
        float now = 0;
        for (const auto& point : c.checkpoints) {
            // Checkpoints count from the start, so each step is the gap since the one before.
            Step(point.time - now);
            now = point.time;
            EXPECT_FLOAT_EQ(p.value, point.value) << "at " << now;
        }
        EXPECT_TRUE(t.IsComplete());
        // Completion is reported once for the whole tween, not once a loop.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsPlayUntilCompletedWhichEndsTheLoopUnderWay) {
    Property restart{0}, yoyo{0};
    Tween r = restart.To(1, 1).SetLoops(-1);
    Tween y = yoyo.To(1, 1).SetLoops(-1, LoopType::Yoyo);
    EXPECT_TRUE(std::isinf(r.Duration()));
    // 45 steps make 11.25 s: eleven loops are over and the twelfth is a quarter done.
    for (int i = 0; i < 45; ++i) Step(0.25f);
    EXPECT_FLOAT_EQ(restart.value, 0.25f);
    EXPECT_FLOAT_EQ(yoyo.value, 0.75f);  // the 12th loop runs backwards
    EXPECT_TRUE(r.IsActive());

    r.Complete();
    y.Complete();
    EXPECT_EQ(restart.value, 1.0f);
    // The twelfth yoyo loop runs from 1 back to 0, so completing it lands on the start value.
    EXPECT_EQ(yoyo.value, 0.0f);
    EXPECT_TRUE(y.IsComplete());
}

TEST_F(TweenTest, PauseHoldsATweenAndPlayResumesIt) {
    Property p{0};
    Tween t = p.To(1, 1);
    Step(0.25f);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Long enough to end the tween if it were playing. Paused time is not made up later, so the
    // next quarter second leads to 0.5.
    Step(1);
    EXPECT_FLOAT_EQ(p.value, 0.25f);
    t.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(p.value, 0.5f);
}

TEST_F(TweenTest, ATweenMadeDuringAnUpdateStartsWithTheNextUpdate) {
    Property first{0}, second{0};
    Tween next;
    first.To(1, 0.25f).OnComplete([&] { next = second.To(1, 1); });
    // The first tween ends halfway through this step. The 0.25 s left over is not passed on to the
    // tween made in its callback.
    Step(0.5f);
    ASSERT_TRUE(next.IsActive());
    EXPECT_EQ(second.reads, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(second.value, 0.25f);
}

TEST_F(TweenTest, TweensJoinTheNewestRunnerAndDieWithIt) {
    Property p{0};
    // Declared outside the block so that the handle outlives the runner that plays its tween.
    Tween inner;
    {
        TweenRunner own;
        EXPECT_EQ(&TweenRunner::Current(), &own);
        inner = p.To(1, 1).OnComplete([] { ADD_FAILURE() << "completed by a dying runner"; });
        runner.Update(0.5f, 0.5f);  // the outer runner does not play it
        EXPECT_EQ(p.writes, 0);
        own.Update(0.5f, 0.5f);
        EXPECT_FLOAT_EQ(p.value, 0.5f);
    }
    // With the newer runner gone, the one before it is current again.
    EXPECT_EQ(&TweenRunner::Current(), &runner);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(inner.IsComplete());
}

TEST_F(TweenTest, BadTimesAreReportedAndTakenAsZero) {
    // Must exist before the tween is made, since the warnings come from the calls that take the
    // bad times, not from the update.
    testing_support::LogCapture log;
    Property p{0};
    Tween t = p.To(1, -2).SetDelay(NAN);
    EXPECT_TRUE(log.Contains("[Tween] A tween duration of -2 seconds", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[Tween] A delay of nan seconds", engine::LogLevel::Warning));
    // Both times count as zero, so an update of no time is enough to finish.
    Step(0);
    EXPECT_EQ(p.value, 1.0f);
    EXPECT_TRUE(t.IsComplete());
}

}  // namespace
