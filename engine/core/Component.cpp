/*
 * Passes a component's requests on to the systems that carry them out: enabling to its scene,
 * routines to the current RoutineScheduler, named calls to the current DelayedCallQueue. Routines
 * and named calls are registered with the component as owner, which is how StopAllRoutines and
 * CancelInvoke pick out its own.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

const TypeInfo& Component::StaticType() {
    static const TypeInfo info = TypeInfo::Make<Component, void>("Component");
    return info;
}

void Component::LogHookFailure(const char* hook, const std::exception& failure) const {
    // The hook may have destroyed its own object before it threw.
    Log::Error("[{}] {} on '{}' failed: {}", GetType().Name(), hook, IsAlive() ? gameObject_->Path() : std::string("?"),
               failure.what());
}

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // A component not yet attached only stores the flag; Attach calls Refresh later, once there is
    // a scene to ask.
    if (gameObject_) gameObject_->GetScene().Refresh(*this);
}

RoutineId Component::StartRoutine(Routine routine) { return RoutineScheduler::Current().Start(std::move(routine), *this); }
void Component::StopRoutine(RoutineId id) { RoutineScheduler::Current().Stop(id); }
void Component::StopAllRoutines() { RoutineScheduler::Current().StopAll(*this); }

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    // The queue gets a due time, not a delay: a call made at 12.0 with delay 0.5 is due at 12.5.
    DelayedCallQueue::Current().Add(*this, std::move(name), Time::NowPrecise() + delay, std::move(call));
}
void Component::CancelInvoke(std::string_view name) { DelayedCallQueue::Current().Cancel(*this, name); }
void Component::CancelInvoke() { DelayedCallQueue::Current().Cancel(*this, {}); }
bool Component::IsInvoking(std::string_view name) const { return DelayedCallQueue::Current().Has(*this, name); }

}  // namespace engine
