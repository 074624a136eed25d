/*
 * Passes vibration requests on to the haptics engine between Awake and OnDestroy. The stored
 * setting is read at each request, so a change counts from the next request without this component
 * listening for it.
 */
#include "game/audio/VibrationsManager.h"

#include "engine/platform/Haptics.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/VibrationsSettingSavable.h"

void VibrationsManager::Awake() {
    Ostra::Event<VibrationRequested>::AddListener({this, &VibrationsManager::OnVibrationRequested});
}

// An equal callback built afresh identifies the listener added in Awake.
void VibrationsManager::OnDestroy() {
    Ostra::Event<VibrationRequested>::RemoveListener({this, &VibrationsManager::OnVibrationRequested});
}

void VibrationsManager::OnVibrationRequested(const VibrationRequested& e) {
    if (!GameSettings::Default().Get<VibrationsSettingSavable>()->Value()) return;
    // The request's kinds are the haptic kinds, value for value.
    engine::Haptics::Request(static_cast<engine::HapticType>(e.VibrationType));
}
