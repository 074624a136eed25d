// Sequences: insert and append timing, intervals, callbacks in time order, complete and kill,
// callbacks that kill, complete or start sequences while the runner updates, targets that die,
// loops, join, delay and nesting.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "tests/engine/tween/TweenProperty.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine::tween;
using testing::ElementsAre;
using testing::IsEmpty;
using tween_test::Property;
using tween_test::Step;

namespace {

using Journal = std::vector<std::string>;

// The journal records which callbacks ran and in what order; the tests compare it as a whole, so a
// callback that is missing, repeated or misplaced fails them.
class SequenceTest : public testing::Test {
protected:
    TweenRunner runner;
    Journal journal;
    // Writes nothing by itself: it returns a callback that adds the text when the sequence runs
    // it. The text is copied into the callback, but the journal is reached through the fixture.
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
};

struct Moment {
    float time;  // since the sequence was made
    float value;
};

// Steps to each moment in turn and checks the property there.
void ExpectAlong(const Property& p, const std::vector<Moment>& moments) {
    float now = 0;
    for (const auto& m : moments) {
        // Step takes a length of time, not a moment, so the time already passed is subtracted:
        // moments 0.125 and 0.25 make two steps of 0.125. The tests use times that binary floats
        // hold exactly, so the sums do not drift.
        Step(m.time - now);
        now = m.time;
        EXPECT_FLOAT_EQ(p.value, m.value) << "at " << now;
    }
}

// Each half is at 0.875 of its way after half its time, by OutCubic. Growing gives 1 + 0.25 *
// 0.875 = 1.21875, shrinking gives 1.25 - 0.25 * 0.875 = 1.03125. The second half must start from
// the value the first one left.
TEST_F(SequenceTest, PulseOfTwoHalvesInsertedAtZeroAndAppended) {
    Property scale{1};
    Sequence pulse = NewSequence();
    pulse.Insert(0, scale.To(1.25f, 0.25f).SetEase(Ease::OutCubic))
        .Append(scale.To(1, 0.25f).SetEase(Ease::OutCubic));
    EXPECT_FLOAT_EQ(pulse.Duration(), 0.5f);
    ExpectAlong(scale, {{0.125f, 1.21875f}, {0.25f, 1.25f}, {0.375f, 1.03125f}, {0.5f, 1.0f}});
    EXPECT_TRUE(pulse.IsComplete());
}

// The count and the scale expected at a time measured from the start of the sequence.
struct CounterMoment {
    float time;
    int32_t count;
    float scale;
};

struct CounterCase {
    float countDuration;
    float expectedDuration;
    std::vector<CounterMoment> moments;
};

// A counter: the count appended, the label's growth inserted at 0, its shrink appended after both.
TEST_F(SequenceTest, AppendPlacesAfterEverythingInsertPlacesAtItsTime) {
    // Append goes to the end of the longest part so far. With a count of 0.5 the shrink starts at
    // 0.5 and ends at 0.75; with a count of 0.125 the growth is longer, so the shrink starts at
    // 0.25 and ends at 0.5.
    const CounterCase cases[] = {
        {0.5f,
         0.75f,
         {{0.125f, 25, 1.25f}, {0.25f, 50, 1.5f}, {0.5f, 100, 1.5f}, {0.625f, 100, 1.25f}, {0.75f, 100, 1}}},
        // A count shorter than the growth: the shrink starts when the growth ends.
        {0.125f,
         0.5f,
         {{0.0625f, 50, 1.125f}, {0.125f, 100, 1.25f}, {0.25f, 100, 1.5f}, {0.375f, 100, 1.25f}, {0.5f, 100, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "count over " << c.countDuration);
        // A fresh runner for each row, made before its sequence, keeps the rows apart.
        TweenRunner row;
        Property scale{1};
        int32_t shown = 0;
        Sequence s = NewSequence();
        // The tween reads and writes the local variable through these two functions, so the
        // variable must live as long as the tween. Linear at 0.125 of 0.5 gives 25 of 100.
        Tween count = To([&] { return shown; }, [&](int32_t v) { shown = v; }, 100, c.countDuration);
        s.Append(count.SetEase(Ease::Linear))
            .Insert(0, scale.To(1.5f, 0.25f))
            .Append(scale.To(1, 0.25f));
        EXPECT_FLOAT_EQ(s.Duration(), c.expectedDuration);
        float now = 0;
        for (const auto& m : c.moments) {
            Step(m.time - now);
            now = m.time;
            EXPECT_EQ(shown, m.count) << "at " << now;
            EXPECT_FLOAT_EQ(scale.value, m.scale) << "at " << now;
        }
        EXPECT_TRUE(s.IsComplete());
    }
}

struct CallbackSteps {
    const char* name;
    std::vector<float> steps;
    std::vector<Journal> after;  // the journal after each step
};

TEST_F(SequenceTest, CallbacksRunInTimeOrderAlsoSeveralInOneStep) {
    // The first row also covers a step of length 0, which must already run the callback at time 0,
    // and a step from 0.25 to 0.375 in which nothing is due. The two large rows must give the same
    // order as the small steps, whether they end past the sequence or exactly on its end.
    const CallbackSteps cases[] = {
        {"small steps",
         {0, 0.25f, 0.125f, 0.125f, 0.25f},
         {{"a"}, {"a", "c"}, {"a", "c"}, {"a", "c", "b", "d"}, {"a", "c", "b", "d", "e", "done"}}},
        {"one large step", {5}, {{"a", "c", "b", "d", "e", "done"}}},
        {"one exact step", {0.75f}, {{"a", "c", "b", "d", "e", "done"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenRunner row;
        journal.clear();
        Sequence s = NewSequence();
        // The order of the calls is not the order of running: c is added after b but placed
        // earlier. Inserting c and d inside the existing length does not move the end, so the next
        // interval still starts at 0.5.
        s.AppendCallback(Note("a"))         // 0
            .AppendInterval(0.5f)
            .AppendCallback(Note("b"))      // 0.5
            .InsertCallback(0.25f, Note("c"))
            .InsertCallback(0.5f, Note("d"))  // the same time as b, placed after it
            .AppendInterval(0.25f)
            .AppendCallback(Note("e"))      // 0.75
            .OnComplete(Note("done"));
        // Intervals count towards the length although nothing plays in them: 0.5 + 0.25.
        EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            Step(c.steps[i]);
            EXPECT_EQ(journal, c.after[i]) << "after step " << i;
        }
    }
}

// All of this happens in one step of 0.75, so the runner has to stop at each callback's time and
// bring the tweens there first. The second tween must read its start after the callback has
// written 2: halfway to 3 that is 2.5, while a start of 1 would give 2.
TEST_F(SequenceTest, ACallbackSeesTheValuesOfItsTimeAndATweenAfterItStartsAfterIt) {
    Property p{0};
    std::vector<float> seen;
    Sequence s = NewSequence();
    s.Append(p.To(1, 0.5f))
        .InsertCallback(0.25f, [&] { seen.push_back(p.value); })
        .AppendCallback([&] {
            seen.push_back(p.value);
            p.value = 2;  // the next tween starts from here
        })
        .Append(p.To(3, 0.5f));
    Step(0.75f);
    EXPECT_THAT(seen, ElementsAre(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(p.value, 2.5f);
}

enum class Stop { Kill, Complete };

struct StopCase {
    const char* name;
    Stop stop;
    bool updateFirst;
    Journal expected;
    float expectedValue;
};

TEST_F(SequenceTest, CompleteRunsWhatIsLeftInOrderKillRunsNothing) {
    // Kill leaves the value where the last update put it, 0.25, while Complete moves it to 1 and
    // runs b, c and done. Before the first update not even the callback at time 0 has run, so Kill
    // leaves the journal empty and Complete has to run a as well.
    const StopCase cases[] = {
        {"kill", Stop::Kill, true, {"a"}, 0.25f},
        {"complete", Stop::Complete, true, {"a", "b", "c", "done"}, 1},
        {"kill before the first update", Stop::Kill, false, {}, 0},
        // A panel shown and hidden in one frame: the show completes with all its callbacks.
        {"complete before the first update", Stop::Complete, false, {"a", "b", "c", "done"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenRunner row;
        journal.clear();
        Property p{0};
        Sequence s = NewSequence();
        s.AppendCallback(Note("a"))
            .Append(p.To(1, 1))
            .InsertCallback(0.5f, Note("b"))
            .AppendCallback(Note("c"))
            .OnComplete(Note("done"));
        if (c.updateFirst) Step(0.25f);
        c.stop == Stop::Kill ? s.Kill() : s.Complete();
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(p.value, c.expectedValue);
        EXPECT_FALSE(s.IsActive());

        // Writes are counted because writing the same end value again would not show in the value
        // itself. Neither another step nor a second Complete may touch a sequence that has ended.
        const int writes = p.writes;
        Step(1);
        s.Complete();
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(p.writes, writes);
    }
}

// The step of 5 reaches past everything, yet nothing placed after the kill may run: neither the
// callback at the same time nor the tween and the callback at 0.5, nor OnComplete.
TEST_F(SequenceTest, ACallbackThatKillsItsSequenceEndsItThere) {
    Property p{0};
    Sequence s = NewSequence();
    // Holding its own handle: the sequence must still be freed once it has ended.
    s.InsertCallback(0.25f, [this, s]() mutable {
         journal.push_back("kill");
         s.Kill();
     })
        .InsertCallback(0.25f, Note("same time"))
        .Insert(0.5f, p.To(1, 0.25f))
        .InsertCallback(0.5f, Note("later"))
        .OnComplete(Note("done"));
    Step(5);
    EXPECT_THAT(journal, ElementsAre("kill"));
    // The tween was never started, so its property was not even read for a start value.
    EXPECT_EQ(p.reads + p.writes, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(s.IsComplete());
}

// Complete is called from inside a callback while the runner is working on the same sequence. The
// rest runs within that call, so "after Complete" is the last entry, and the interrupted update
// must not run the rest a second time.
TEST_F(SequenceTest, ACallbackThatCompletesItsSequenceRunsTheRestOnceInOrder) {
    Property p{0};
    Sequence s = NewSequence();
    s.Append(p.To(1, 0.5f))
        .AppendCallback([&] {
            journal.push_back("first");
            s.Complete();
            journal.push_back("after Complete");
        })
        .AppendCallback(Note("second"))
        .AppendInterval(0.25f)
        .Append(p.To(2, 0.25f))
        .AppendCallback(Note("third"))
        .OnComplete(Note("done"));
    Step(0.5f);
    EXPECT_THAT(journal, ElementsAre("first", "second", "third", "done", "after Complete"));
    // The second tween was still to come when Complete was called, and it is brought to its end
    // value all the same.
    EXPECT_EQ(p.value, 2);
    EXPECT_TRUE(s.IsComplete());
    Step(1);
    EXPECT_EQ(journal.size(), 5u);
}

// The callback fires at time 0 of a step of 0.5, but the new sequence gets none of the time that
// is left. Its property is still unread after that step, and the next step of 0.25 takes it to
// 0.25, not to 0.75.
TEST_F(SequenceTest, ASequenceStartedByACallbackPlaysFromTheNextUpdate) {
    Property q{0};
    // Declared outside the callback, so that the handle can still be asked about once the callback
    // has returned.
    Sequence next;
    Sequence s = NewSequence();
    s.AppendCallback([&] {
        journal.push_back("first");
        next = NewSequence();
        next.AppendCallback(Note("next starts")).Append(q.To(1, 1));
    });
    Step(0.5f);
    EXPECT_THAT(journal, ElementsAre("first"));
    EXPECT_EQ(q.reads, 0);
    EXPECT_TRUE(next.IsActive());
    Step(0.25f);
    EXPECT_THAT(journal, ElementsAre("first", "next starts"));
    EXPECT_FLOAT_EQ(q.value, 0.25f);
}

// The exception must not leave Step. It is logged with its text, the sequence that threw is killed
// before its next callback, and the tween made after it still gets its full 0.5 in the same
// update.
TEST_F(SequenceTest, ACallbackThatThrowsEndsItsOwnSequenceOnly) {
    testing_support::LogCapture log;
    Property other{0};
    Sequence bad = NewSequence();
    bad.AppendCallback([] { throw std::runtime_error("label not found"); }).AppendCallback(Note("after the throw"));
    other.To(1, 1);  // updated after the failing sequence
    Step(0.5f);
    EXPECT_TRUE(log.Contains("[Tween] a tween callback failed, so its tween was killed: label not found",
                             engine::LogLevel::Error));
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FLOAT_EQ(other.value, 0.5f);
}

// A panel hidden without animation while the game is paused by time scale.
TEST_F(SequenceTest, AZeroLengthSequenceEndsInTheFirstUpdateWhileGameTimeStands) {
    // Both tweens have no length, so progress cannot be found by dividing time by length. They
    // must land on their end values, also with the back curve, before the callback at the same
    // time reads them.
    Property alpha{1}, scale{1};
    std::vector<float> seen;
    Sequence s = NewSequence();
    s.Insert(0, alpha.To(0, 0))
        .Insert(0, scale.To(0, 0).SetEase(Ease::InBack, 1))
        .AppendCallback([&] { seen = {alpha.value, scale.value}; });
    // The runner is updated directly with zeros: even an update in which no time passes must start
    // and finish a sequence of length 0.
    runner.Update(0, 0);
    EXPECT_THAT(seen, ElementsAre(0.0f, 0.0f));
    EXPECT_TRUE(s.IsComplete());
}

struct TargetCase {
    const char* name;
    bool destroyedByItsOwnCallback;
};

TEST_F(SequenceTest, ASequenceWhoseTargetIsGoneNeverRunsAgain) {
    // In the second case the target dies in the middle of an update. The callback placed right
    // after it at the same time must not run, so looking at the target once per update is not
    // enough.
    const TargetCase cases[] = {{"destroyed between updates", false}, {"destroyed by its own callback", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenRunner row;
        // Stands for the target's life. The sequence must notice the reset of this pointer, so
        // SetTarget may not keep the object alive.
        auto life = std::make_shared<char>(0);
        Property p{0};
        bool gone = false;
        auto destroy = [&] {
            life.reset();
            gone = p.gone = true;
        };
        // Fails the test if it runs after the target has gone; before that it does nothing.
        auto mustBeAlive = [&] {
            if (gone) ADD_FAILURE() << "callback of a sequence whose target is gone";
        };
        Sequence s = NewSequence();
        s.InsertCallback(0.25f, [&] {
             if (c.destroyedByItsOwnCallback) destroy();
         })
            .InsertCallback(0.25f, mustBeAlive)
            .Insert(0.25f, p.To(1, 0.5f))
            .AppendCallback(mustBeAlive)
            .SetTarget(life)
            .OnComplete(mustBeAlive);
        // Ends before the callbacks at 0.25, so in the first case the target dies before any of
        // them is due.
        Step(0.125f);
        if (!c.destroyedByItsOwnCallback) destroy();
        Step(5);
        // Complete normally runs what is left, but not for a target that is gone. The sequence
        // counts as neither active nor complete.
        s.Complete();
        EXPECT_FALSE(s.IsActive());
        EXPECT_FALSE(s.IsComplete());
        // The runner has let the sequence go, so dead ones do not pile up.
        EXPECT_EQ(row.ActiveCount(), 0u);
    }
}

// The dead parts have targets of their own and the outer sequence has none, so only those parts
// drop out. The inner callback was due at 0.5, after the target died at 0.25, and must stay silent
// while the living tween reaches 1 and the end callback runs.
TEST_F(SequenceTest, NestedPartsWhoseTargetIsGoneAreSkippedAndTheRestGoesOn) {
    auto life = std::make_shared<char>(0);
    Property dead{0}, alive{0};
    Sequence deadInner = NewSequence();
    deadInner.AppendInterval(0.5f).AppendCallback(Note("inner of a gone target")).SetTarget(life);
    Sequence s = NewSequence();
    s.Insert(0, dead.To(1, 1).SetTarget(life))
        .Insert(0, deadInner)
        .Insert(0, alive.To(1, 1))
        .AppendCallback(Note("end"));
    Step(0.25f);
    life.reset();
    dead.gone = true;
    Step(1);
    EXPECT_EQ(alive.value, 1);
    EXPECT_THAT(journal, ElementsAre("end"));
    EXPECT_TRUE(s.IsComplete());
}

// The journal holds all entries since the start, not just those of this step.
struct LoopStep {
    float time;
    float value;
    Journal journal;
};

struct SequenceLoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<LoopStep> steps;  // the last one ends the sequence
};

TEST_F(SequenceTest, LoopsReplayTweensAndCallbacks) {
    // One loop lasts 0.5, so 0.75 is halfway through the second. Restart has begun again from 0
    // and logged start; yoyo is on its way back from 1 and has logged end a second time, since
    // that is now the first callback it meets. At 1.0 yoyo is back at 0 with start as its last
    // callback.
    const SequenceLoopCase cases[] = {
        {"restart twice",
         2,
         LoopType::Restart,
         {{0.25f, 0.5f, {"start"}},
          {0.75f, 0.5f, {"start", "end", "start"}},
          {1.0f, 1.0f, {"start", "end", "start", "end", "done"}}}},
        // Each loop runs all its callbacks, backwards on the way back.
        {"yoyo twice",
         2,
         LoopType::Yoyo,
         {{0.25f, 0.5f, {"start"}},
          {0.75f, 0.5f, {"start", "end", "end"}},
          {1.0f, 0.0f, {"start", "end", "end", "start", "done"}}}},
        {"restart three times in one step",
         3,
         LoopType::Restart,
         {{1.5f, 1.0f, {"start", "end", "start", "end", "start", "end", "done"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenRunner row;
        journal.clear();
        Property p{0};
        Sequence s = NewSequence();
        s.AppendCallback(Note("start")).Append(p.To(1, 0.5f)).AppendCallback(Note("end"));
        // OnComplete belongs to the whole run, so done appears once after the last loop and not
        // after each one.
        s.SetLoops(c.loops, c.type).OnComplete(Note("done"));
        float now = 0;
        for (const auto& step : c.steps) {
            Step(step.time - now);
            now = step.time;
            EXPECT_FLOAT_EQ(p.value, step.value) << "at " << now;
            EXPECT_EQ(journal, step.journal) << "at " << now;
        }
        EXPECT_TRUE(s.IsComplete());
    }
}

TEST_F(SequenceTest, ARestartingPulseStartsEachLoopFromItsFirstTweensStart) {
    Property scale{1};
    Sequence pulse = NewSequence();
    pulse.Append(scale.To(1.25f, 0.25f)).Append(scale.To(1, 0.25f)).SetLoops(-1);
    Step(0.375f);
    EXPECT_FLOAT_EQ(scale.value, 1.125f);
    Step(0.125f);  // exactly at the start of the second loop
    // The end of one loop and the start of the next fall on the same moment, and the exact value
    // shows that no error is carried over.
    EXPECT_EQ(scale.value, 1.0f);
    Step(1.125f);  // several loops in one step
    EXPECT_FLOAT_EQ(scale.value, 1.125f);
    EXPECT_TRUE(pulse.IsPlaying());
}

// Join starts b together with a, the part appended last, so b adds no length. The delay counts in
// the duration: 0.25 + 0.5 + 0.25 = 1. The inner sequence begins at 0.75, when a has ended, and
// keeps its own callbacks in order.
TEST_F(SequenceTest, JoinDelayAndNestedSequences) {
    Property a{0}, b{0}, c{0};
    Sequence inner = NewSequence();
    inner.AppendCallback(Note("inner starts")).Append(c.To(1, 0.25f)).AppendCallback(Note("inner ends"));
    Sequence s = NewSequence();
    s.Append(a.To(1, 0.5f)).Join(b.To(1, 0.25f)).Append(inner).SetDelay(0.25f).OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    Step(0.125f);
    // The start values are read when the tweens begin, not when they are made, so changes made
    // during the delay are still taken in.
    EXPECT_EQ(a.reads + b.reads, 0) << "read before the delay is over";
    Step(0.375f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(inner.IsActive()) << "a nested sequence reports the state of the one holding it";
    Step(0.25f);
    // At exactly 0.75 one part ends and the next begins: a is finished, the inner callback has
    // run, and c has not moved yet.
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_THAT(journal, ElementsAre("inner starts"));
    EXPECT_EQ(c.value, 0.0f);
    Step(0.25f);
    EXPECT_EQ(c.value, 1.0f);
    // The inner end and the outer end share one moment, and the inner callback comes before the
    // outer OnComplete.
    EXPECT_THAT(journal, ElementsAre("inner starts", "inner ends", "done"));
    EXPECT_TRUE(inner.IsComplete());
}

}  // namespace
