#include "engine/platform/Haptics.h"

#include "engine/platform/RecordingHaptics.h"

namespace engine {
namespace {
std::shared_ptr<Haptics>& InUse() {
    static std::shared_ptr<Haptics> haptics = std::make_shared<RecordingHaptics>();
    return haptics;
}
}  // namespace

Haptics& Haptics::Current() { return *InUse(); }

void Haptics::Use(std::shared_ptr<Haptics> haptics) {
    InUse() = haptics ? std::move(haptics) : std::make_shared<RecordingHaptics>();
}

}  // namespace engine
