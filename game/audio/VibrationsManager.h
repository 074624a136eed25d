#pragma once
// Turns every vibration request into one haptic of the same kind, while the player has
// vibrations on. No rate limit, no merging: each request is passed on as it comes.
#include "engine/core/Component.h"
#include "game/events/ServiceEvents.h"

class VibrationsManager : public engine::Component {
    GF_TYPE(VibrationsManager, engine::Component)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVibrationRequested(const VibrationRequested& e);
};
