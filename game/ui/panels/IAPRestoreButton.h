#pragma once
// Asks the store to restore earlier purchases. Only iPhones have such a button; elsewhere purchases
// come back by themselves, so it removes itself.
#include "engine/core/Component.h"
#include "game/events/AdEvents.h"

class IAPRestoreButton : public engine::Component {
    GF_TYPE(IAPRestoreButton, engine::Component)
public:
    void Awake() override;
    void Press() { IAPRestoreRequested{}.Invoke(); }
};
