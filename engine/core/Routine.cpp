/*
 * Links co_await to the scheduler. An awaiter writes what it waits for into the coroutine's
 * promise and returns, which leaves the coroutine suspended; RoutineScheduler reads that record
 * later to decide when to resume it. A Routine owns its coroutine and destroys it unless Release
 * has handed the handle on.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    parent.promise().wait = RoutineWait{.kind = RoutineWait::Kind::Child};
    // StartChild runs the child at once, up to its first wait. Even if it finishes there, the
    // parent stays suspended until a later scheduler pass.
    parent.promise().wait.child = RoutineScheduler::Current().StartChild(child, parent);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{.kind = RoutineWait::Kind::GameTime, .until = Time::NowPrecise() + seconds};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{.kind = RoutineWait::Kind::RealTime, .until = Time::UnscaledNowPrecise() + seconds};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    // Ready asks for a greater count, so a wait begun in frame 10 ends in frame 11 at the
    // earliest.
    h.promise().wait = RoutineWait{.kind = RoutineWait::Kind::NextFrame, .frame = Time::FrameCount()};
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{.kind = RoutineWait::Kind::EndOfFrame, .frame = Time::FrameCount()};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{.kind = RoutineWait::Kind::Condition};
    h.promise().wait.condition = condition;
}

}  // namespace engine
