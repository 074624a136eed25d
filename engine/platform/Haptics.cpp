/*
 * Keeps one player and one observer for the whole process, each in a function-local static made on
 * first use. A request is played first and then told to the observer.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/RecordingHaptics.h"

namespace engine {
namespace {
std::shared_ptr<Haptics>& HapticsInUse() {
    static std::shared_ptr<Haptics> haptics = std::make_shared<RecordingHaptics>();
    return haptics;
}
std::function<void(HapticType)>& HapticsObserver() {
    static std::function<void(HapticType)> observer;
    return observer;
}
}  // namespace

Haptics& Haptics::Current() { return *HapticsInUse(); }

void Haptics::Request(HapticType type) {
    Current().Play(type);
    if (const auto& observer = HapticsObserver()) observer(type);
}

void Haptics::SetObserver(std::function<void(HapticType)> observer) { HapticsObserver() = std::move(observer); }

void Haptics::Use(std::shared_ptr<Haptics> haptics) {
    // Current dereferences the pointer unchecked, so it must not become null.
    HapticsInUse() = haptics ? std::move(haptics) : std::make_shared<RecordingHaptics>();
}

}  // namespace engine
