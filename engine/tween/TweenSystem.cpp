/*
 * In the tween phase, feeds the runner both frame deltas, ignoring other phases.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Time.h"

namespace engine::tween {

void TweenSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Tweens) runner_.Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

}  // namespace engine::tween
