/*
 * Keeps the flag and its two pictures in step: a click goes through SetIsOn, which switches the
 * pictures before it tells the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowState();
}

void Toggle::ShowState() {
    if (GameObject* on = graphic.Get()) on->SetActive(isOn);
    if (GameObject* off = offGraphic.Get()) off->SetActive(!isOn);
}

void Toggle::OnUIPointerClick(const UIPointerEvent&) {
    if (!IsInteractable()) return;
    // Runs before the flip, so its listeners still see the old state.
    AnyClick().Invoke();
    SetIsOn(!isOn);
}

}  // namespace engine
