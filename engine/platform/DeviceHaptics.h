#pragma once
// The haptics of the machine the game runs on. On the desktop: the rumble of the first game
// controller that has one, otherwise a recorded request (RecordingHaptics). In a browser: the
// Vibration API, used only after the page's first gesture and only where the browser has it;
// otherwise the request is recorded and the game goes on.
#include "engine/platform/Haptics.h"

#include <memory>

namespace engine {

std::shared_ptr<Haptics> MakeDeviceHaptics();

// How long each kind is felt where only a duration can be given (a controller's rumble, a
// browser's vibration), in milliseconds; 0 for None.
int HapticMilliseconds(HapticType type);

}  // namespace engine
