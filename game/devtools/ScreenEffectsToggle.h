#pragma once
// The switch of the screen effects, on a Toggle: shows the stored ScreenEffectsSavable and writes
// every change; the renderer feature reads it each frame, so the picture follows at once.
#include "engine/core/Component.h"

class ScreenEffectsToggle : public engine::Component {
    GF_TYPE(ScreenEffectsToggle, engine::Component)
public:
    void Awake() override;
};
