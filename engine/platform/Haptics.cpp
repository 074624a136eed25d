/*
 * Keeps one haptics object for the whole process, a RecordingHaptics from the first use on, so
 * Current has something to return before any Use.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/RecordingHaptics.h"

namespace engine {
namespace {
std::shared_ptr<Haptics>& HapticsInUse() {
    static std::shared_ptr<Haptics> haptics = std::make_shared<RecordingHaptics>();
    return haptics;
}
}  // namespace

Haptics& Haptics::Current() { return *HapticsInUse(); }

// The replaced object may be destroyed here, so don't keep a reference from Current across this
// call.
void Haptics::Use(std::shared_ptr<Haptics> haptics) {
    HapticsInUse() = haptics ? std::move(haptics) : std::make_shared<RecordingHaptics>();
}

}  // namespace engine
