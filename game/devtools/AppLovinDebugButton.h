#pragma once
// Beside a Button: opens the ad network's mediation debugger.
#include "engine/core/Component.h"

class AppLovinDebugButton : public engine::Component {
    GF_TYPE(AppLovinDebugButton, engine::Component)
public:
    void Awake() override;
};
