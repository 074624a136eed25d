#pragma once
// The device's haptic engine: plays a kind of haptic, with no fall-back to a plain vibration
// where the device has no haptic of that kind. Desktop and headless runs use RecordingHaptics.
#include "engine/core/Enum.h"

#include <functional>
#include <memory>

namespace engine {

// The kinds phones offer, numbered as the game's vibration requests are.
enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,  // nothing is felt
};
GF_ENUM_NAMES(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None)

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticType type) = 0;

    // The haptics in use: a RecordingHaptics unless another was put in place.
    static Haptics& Current();
    // Plays on the haptics in use, and tells the observer (the event trace shows every haptic).
    static void Request(HapticType type);
    // One observer at a time; an empty one stops the telling.
    static void SetObserver(std::function<void(HapticType)> observer);
    // nullptr goes back to a fresh RecordingHaptics.
    static void Use(std::shared_ptr<Haptics> haptics);
};

}  // namespace engine
