#pragma once
// Runs the tweens in the frame loop's tween phase, and drops them all when the scene goes.
//   runtime.AddSystem<engine::tween::TweenSystem>();
#include "engine/core/Runtime.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {

class TweenSystem : public System {
public:
    void OnPhase(FramePhase phase) override;
    void OnSceneUnloading() override { runner_.KillAll(); }
    TweenRunner& Runner() { return runner_; }

private:
    TweenRunner runner_;
};

}  // namespace engine::tween
