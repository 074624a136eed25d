#pragma once
// Beside a Button: opens the developer panel.
#include "engine/core/Component.h"

class DeveloperButton : public engine::Component {
    GF_TYPE(DeveloperButton, engine::Component)
public:
    void Awake() override;
};
