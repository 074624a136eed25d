// Timed routines and named delayed calls: when they resume, and that they die with their owner.
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Runs coroutines and delayed calls on a component and records in which frame each one goes on.
// The routines append "step@frame" to events, so one list shows both order and timing. A test
// starts them through StartRoutine or Invoke and then advances frames by hand. Frames are counted
// from 0, so the sixth frame to run is written as 5.
class Host : public Component {
    GF_TYPE(Host, Component)
public:
    std::vector<std::string> events;
    bool flag = false;

    Routine Waits() {
        events.push_back("start@" + std::to_string(Time::FrameCount()));
        co_await WaitForSeconds{0.1f};
        events.push_back("game@" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        events.push_back("next@" + std::to_string(Time::FrameCount()));
        // The predicate reads a member through this, which holds good because a routine ends with
        // the component that owns it.
        co_await WaitUntil{[this] { return flag; }};
        events.push_back("flag@" + std::to_string(Time::FrameCount()));
        // Awaiting another routine runs it at once, up to its first wait. This one goes on in the
        // frame after the child has ended: child-end@9, then after-child@10.
        co_await Child();
        events.push_back("after-child@" + std::to_string(Time::FrameCount()));
    }
    Routine Child() {
        events.push_back("child@" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        events.push_back("child-end@" + std::to_string(Time::FrameCount()));
    }
    Routine RealTime() {
        co_await WaitForSecondsRealtime{0.05f};
        events.push_back("real@" + std::to_string(Time::FrameCount()));
    }
    Routine EndFrame() {
        co_await EndOfFrame{};
        events.push_back("end@" + std::to_string(Time::FrameCount()));
    }
};

class RoutineTest : public testing_support::RuntimeFixture {
protected:
    Host* host = ActiveScene().CreateGameObject("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, WaitsResumeInTheRightFrames) {
    host->StartRoutine(host->Waits());
    EXPECT_THAT(host->events, testing::ElementsAre("start@0")) << "a routine runs at once to its first wait";
    // 0.1 s at 1/60 s a frame: time reaches 0.1 in frame index 5 (the sixth frame).
    Frames(8);
    // Frames 0 to 7 have run by now, so frame 8 is the first in which the predicate can be true.
    host->flag = true;
    Frames(4);
    EXPECT_THAT(host->events, testing::ElementsAre("start@0", "game@5", "next@6", "flag@8", "child@8", "child-end@9", "after-child@10"));
}

TEST_F(RoutineTest, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
    Time::SetTimeScale(0);
    host->StartRoutine(host->Waits());
    host->StartRoutine(host->RealTime());
    Frames(10);
    // 0.05 s is three frames, so the real-time wait ends in frame 2. The other routine stays at
    // its first wait, as no game time passes.
    EXPECT_THAT(host->events, testing::ElementsAre("start@0", "real@2"));
    // The time scale is set through a static function, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    Frames(1);
    host->StartRoutine(host->EndFrame());
    Frames(1);
    // Frame 0 ran before the routine was started, so the end of frame 1 is the first one it can
    // meet.
    EXPECT_THAT(host->events, testing::ElementsAre("end@1"));
}

TEST_F(RoutineTest, StopAndOwnerDestructionEndRoutines) {
    const RoutineId id = host->StartRoutine(host->Waits());
    host->StopRoutine(id);
    Frames(10);
    // The one event is "start", written before StopRoutine was called.
    EXPECT_EQ(host->events.size(), 1u);

    Host* other = ActiveScene().CreateGameObject("other")->AddComponent<Host>();
    other->StartRoutine(other->Waits());
    DestroyImmediate(&other->GetGameObject());
    Frames(10);  // under the sanitizer this would touch freed memory if the routine survived
    // Zero covers the stopped routine of host as well as the one whose owner was destroyed.
    EXPECT_EQ(RoutineScheduler::Current().Count(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunInDueOrderAndCanBeCancelled) {
    std::vector<std::string> calls;
    host->Invoke("late", 0.2f, [&] { calls.push_back("late"); });
    host->Invoke("early", 0.1f, [&] { calls.push_back("early"); });
    host->Invoke("cancelled", 0.1f, [&] { calls.push_back("cancelled"); });
    host->CancelInvoke("cancelled");
    EXPECT_TRUE(host->IsInvoking("late"));
    EXPECT_FALSE(host->IsInvoking("cancelled"));
    Seconds(0.3f);
    // "early" was registered second but is due first, and 0.3 s is long enough for both.
    EXPECT_THAT(calls, testing::ElementsAre("early", "late"));

    host->Invoke("never", 0.1f, [&] { calls.push_back("never"); });
    // The object goes at the end of the next frame, well before the six frames that 0.1 s takes,
    // so the call has no owner left when it falls due.
    Destroy(&host->GetGameObject());
    Seconds(0.3f);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
