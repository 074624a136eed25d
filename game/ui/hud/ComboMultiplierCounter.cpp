/*
 * Drives a Counter from two level events and switches its own object on and off. The listeners
 * last from Awake to OnDestroy rather than following the active state, because the hidden object
 * must still hear the change that shows it again.
 */
#include "game/ui/hud/ComboMultiplierCounter.h"

#include "engine/core/GameObject.h"

void ComboMultiplierCounter::Awake() {
    counter = GetGameObject().GetComponentInChildren<Counter>();
    Ostra::Event<ComboMultiplierChanged>::AddListener({this, &ComboMultiplierCounter::OnComboMultiplierChanged});
    Ostra::Event<LevelStarted>::AddListener({this, &ComboMultiplierCounter::OnLevelStarted});
}

void ComboMultiplierCounter::OnDestroy() {
    Ostra::Event<ComboMultiplierChanged>::RemoveListener({this, &ComboMultiplierCounter::OnComboMultiplierChanged});
    Ostra::Event<LevelStarted>::RemoveListener({this, &ComboMultiplierCounter::OnLevelStarted});
}

// Shown or hidden first, so that a multiplier above 1 counts and one of 1 or less is written at once.
void ComboMultiplierCounter::OnComboMultiplierChanged(const ComboMultiplierChanged& e) {
    GetGameObject().SetActive(e.ComboMultiplier > 1);
    if (Counter* shown = counter.Get()) shown->Set(e.ComboMultiplier);
}

void ComboMultiplierCounter::OnLevelStarted(const LevelStarted&) {
    // Hidden before the reset, so that Set takes its immediate path and writes 0 without counting
    // down.
    GetGameObject().SetActive(false);
    if (Counter* shown = counter.Get()) shown->Set(0);
}
