#pragma once
// On a control only developers see: its object is active exactly while developer mode is on,
// from before its first frame and after every change of a stored value. It keeps listening while
// hidden, so it shows again when the mode comes back on.
#include "engine/core/Component.h"
#include "game/events/ServiceEvents.h"

class DeveloperModeVisibility : public engine::Component {
    GF_TYPE(DeveloperModeVisibility, engine::Component)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSavableChanged(const SavableChanged& e);
    void Refresh();
};
