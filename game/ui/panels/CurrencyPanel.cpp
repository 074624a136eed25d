/*
 * Drives the panel from events: an accepted policy or a finished level shows it, a started or
 * revived level hides it. Start covers the case that raises no event in this run, a policy
 * accepted earlier.
 */
#include "game/ui/panels/CurrencyPanel.h"

#include "game/persistence/GameState.h"
#include "game/persistence/PolicyAcceptedSavable.h"

void CurrencyPanel::Awake() {
    // Each listener needs its match in OnDestroy, or the event would call into a destroyed panel.
    Ostra::Event<PolicyAccepted>::AddListener({this, &CurrencyPanel::OnPolicyAccepted});
    Ostra::Event<LevelStarted>::AddListener({this, &CurrencyPanel::OnLevelStarted});
    Ostra::Event<LevelFinished>::AddListener({this, &CurrencyPanel::OnLevelFinished});
    Ostra::Event<ReviveUsed>::AddListener({this, &CurrencyPanel::OnReviveUsed});
}

void CurrencyPanel::OnDestroy() {
    Ostra::Event<PolicyAccepted>::RemoveListener({this, &CurrencyPanel::OnPolicyAccepted});
    Ostra::Event<LevelStarted>::RemoveListener({this, &CurrencyPanel::OnLevelStarted});
    Ostra::Event<LevelFinished>::RemoveListener({this, &CurrencyPanel::OnLevelFinished});
    Ostra::Event<ReviveUsed>::RemoveListener({this, &CurrencyPanel::OnReviveUsed});
}

void CurrencyPanel::Start() {
    Panel::Start();
    TryShow();
}

void CurrencyPanel::TryShow() {
    if (GameState::Default().Get<PolicyAcceptedSavable>()->Value()) Show(false);
}
