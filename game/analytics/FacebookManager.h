#pragma once
// Activates the app with the social SDK when created: at once when the SDK is already
// initialised, otherwise it initialises it (without callbacks, and without an activation in the
// same run).
#include "engine/core/Component.h"

class FacebookManager : public engine::Component {
    GF_TYPE(FacebookManager, engine::Component)
public:
    void Awake() override;
};
