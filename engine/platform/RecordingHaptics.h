#pragma once
// Haptics for a machine without a haptic engine: every request is kept in order and logged as
// one line ("[Haptics] LightImpact"), so a designer or a test sees what a phone would have felt.
#include "engine/platform/Haptics.h"

#include <vector>

namespace engine {

class RecordingHaptics final : public Haptics {
public:
    void Play(HapticType type) override;
    // Every request, None included, oldest first.
    const std::vector<HapticType>& Played() const { return played_; }

private:
    std::vector<HapticType> played_;
};

}  // namespace engine
