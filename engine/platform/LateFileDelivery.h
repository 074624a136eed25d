#pragma once
// Hands the files that came since the last frame (LateFiles) to whoever waits for them, at the
// start of the frame: a clip that starts its music, a font that lays the labels out again.
#include "engine/core/Runtime.h"

namespace engine {

class LateFileDelivery : public System {
public:
    void OnPhase(FramePhase phase) override;
};

}  // namespace engine
