#pragma once
// Beside a Button: opens the settings screen (the home screen hides on the same request).
#include "engine/core/Component.h"

class SettingsButton : public engine::Component {
    GF_TYPE(SettingsButton, engine::Component)
public:
    void Awake() override;
};
