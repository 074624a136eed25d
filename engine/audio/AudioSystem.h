#pragma once
// The sound side of the app's pause: while the game stands still in the background, so do its
// sounds (music and loops included), and they go on where they were when it comes back. It also
// lets a held output out (AudioDevice::HoldOutput) once the player's first gesture is seen.
#include "engine/core/Runtime.h"

namespace engine {

class AudioSystem : public System {
public:
    // Added after the input system: the pause it heard this frame is already known.
    void OnPhase(FramePhase phase) override;
};

}  // namespace engine
