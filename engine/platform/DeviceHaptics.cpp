/*
 * Gives each kind of haptic a fixed duration, rising from light to heavy impact, with Failure the
 * longest.
 */
#include "engine/platform/DeviceHaptics.h"

namespace engine {

int HapticMilliseconds(HapticType type) {
    switch (type) {
        case HapticType::Selection: return 10;
        case HapticType::LightImpact: return 12;
        case HapticType::MediumImpact: return 20;
        case HapticType::HeavyImpact: return 35;
        case HapticType::Success: return 30;
        case HapticType::Warning: return 40;
        case HapticType::Failure: return 60;
        case HapticType::None: return 0;
    }
    // Reached only by a value outside the enum.
    return 0;
}

}  // namespace engine
