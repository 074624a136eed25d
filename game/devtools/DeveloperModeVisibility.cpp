/*
 * Sets its object's active state from the stored mode in Start and on each SavableChanged,
 * whichever value changed. Listening spans Awake to OnDestroy because the object deactivates
 * itself and must still hear the change that brings it back.
 */
#include "game/devtools/DeveloperModeVisibility.h"

#include "engine/core/GameObject.h"
#include "game/persistence/DeveloperModeSavable.h"
#include "game/persistence/GameSettings.h"

void DeveloperModeVisibility::Awake() { Ostra::Event<SavableChanged>::AddListener({this, &DeveloperModeVisibility::OnSavableChanged}); }

void DeveloperModeVisibility::OnDestroy() {
    Ostra::Event<SavableChanged>::RemoveListener({this, &DeveloperModeVisibility::OnSavableChanged});
}

void DeveloperModeVisibility::Start() { Refresh(); }

void DeveloperModeVisibility::OnSavableChanged(const SavableChanged&) { Refresh(); }

void DeveloperModeVisibility::Refresh() {
    GetGameObject().SetActive(GameSettings::Default().Get<DeveloperModeSavable>()->Value());
}
