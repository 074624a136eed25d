#include "engine/platform/RecordingHaptics.h"

#include "engine/core/Log.h"

namespace engine {

void RecordingHaptics::Play(HapticType type) {
    played_.push_back(type);
    if (played_.size() > window_) played_.pop_front();
    // One a ball impact: a diagnostic, shown at the debug level only.
    if (type != HapticType::None) Log::Debug("[Haptics] {}", EnumName(type));
}

}  // namespace engine
