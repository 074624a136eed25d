#include "engine/platform/RecordingHaptics.h"

#include "engine/core/Log.h"

namespace engine {

void RecordingHaptics::Play(HapticType type) {
    played_.push_back(type);
    if (type != HapticType::None) Log::Info("[Haptics] {}", EnumName(type));
}

}  // namespace engine
