#pragma once
// An on/off switch. A click flips it; every real change is reported with the new state.
// `graphic` shows while on and `offGraphic` while off (a switch's knob on either side, a tick).
//   toggle->onValueChanged.AddListener([](bool on) { ... });
//   toggle->SetIsOnWithoutNotify(saved);   // show the stored setting without reporting a change
#include "engine/core/References.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable {
    GF_TYPE(Toggle, Selectable)
public:
    static void DeclareFields(Fields<Toggle>& f) {
        f("isOn", &Toggle::isOn)("graphic", &Toggle::graphic)("offGraphic", &Toggle::offGraphic);
    }

    bool isOn = true;
    Ref<GameObject> graphic;
    Ref<GameObject> offGraphic;

    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Reports the change when the state differs.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Awake() override;
    void OnUIPointerClick(const UIPointerEvent& event) override;

private:
    void ShowState();
};

}  // namespace engine
