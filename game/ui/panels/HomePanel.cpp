/*
 * Shows and hides the home screen in answer to events and requests levels. Start and
 * PolicyAccepted lead to TryShow, which either shows the menu or goes straight into play. Play
 * hides nothing itself: it raises LevelStartRequested, and the panel goes down once LevelStarted
 * arrives.
 */
#include "game/ui/panels/HomePanel.h"

#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/ui/panels/ButtonBinding.h"

void HomePanel::Awake() {
    Ostra::Event<PolicyAccepted>::AddListener({this, &HomePanel::OnPolicyAccepted});
    Ostra::Event<LevelStarted>::AddListener({this, &HomePanel::OnLevelStarted});
    Ostra::Event<LevelTransitionFinished>::AddListener({this, &HomePanel::OnLevelTransitionFinished});
    Ostra::Event<BackToHomeRequested>::AddListener({this, &HomePanel::OnBackToHomeRequested});
    Ostra::Event<CollectionPanelRequested>::AddListener({this, &HomePanel::OnCollectionPanelRequested});
    Ostra::Event<SettingsPanelRequested>::AddListener({this, &HomePanel::OnSettingsPanelRequested});
    Ostra::Event<DeveloperPanelRequested>::AddListener({this, &HomePanel::OnDeveloperPanelRequested});
    // The buttons need no counterpart in OnDestroy, unlike the listeners above: BindClick stops
    // the action once this panel is gone.
    BindClick(*this, playButton.Get(), [this] { Play(); }, "playButton");
    BindClick(*this, collectionButton.Get(), [this] { OpenCollection(); }, "collectionButton");
}

void HomePanel::OnDestroy() {
    Ostra::Event<PolicyAccepted>::RemoveListener({this, &HomePanel::OnPolicyAccepted});
    Ostra::Event<LevelStarted>::RemoveListener({this, &HomePanel::OnLevelStarted});
    Ostra::Event<LevelTransitionFinished>::RemoveListener({this, &HomePanel::OnLevelTransitionFinished});
    Ostra::Event<BackToHomeRequested>::RemoveListener({this, &HomePanel::OnBackToHomeRequested});
    Ostra::Event<CollectionPanelRequested>::RemoveListener({this, &HomePanel::OnCollectionPanelRequested});
    Ostra::Event<SettingsPanelRequested>::RemoveListener({this, &HomePanel::OnSettingsPanelRequested});
    Ostra::Event<DeveloperPanelRequested>::RemoveListener({this, &HomePanel::OnDeveloperPanelRequested});
}

void HomePanel::Start() {
    Panel::Start();
    // Before the policy is accepted the home screen waits for PolicyAccepted.
    if (GameState::Default().Get<PolicyAcceptedSavable>()->Value()) TryShow();
}

void HomePanel::TryShow() {
    // With a saved index of 0 and hideMenuAtLvl1 set, the level is requested and the menu stays
    // down; an index of 1, or the flag off, leads on to Show.
    if (GameState::Default().Get<LevelIndexSavable>()->Value() == 0 && hideMenuAtLvl1) {
        Play();
        return;
    }
    // Appears without animation here, while the returns to the home screen below pass true.
    Show(false);
}

// The index is read at each call, so progress saved since the last play is picked up.
void HomePanel::Play() { LevelStartRequested{GameState::Default().Get<LevelIndexSavable>()->Value()}.Invoke(); }

void HomePanel::OpenCollection() {
    // The hiding happens in OnCollectionPanelRequested, so a request raised by anyone else takes
    // the home screen down as well.
    CollectionPanelRequested{}.Invoke();
}

void HomePanel::OnPolicyAccepted(const PolicyAccepted&) { TryShow(); }

void HomePanel::OnLevelStarted(const LevelStarted&) { Hide(true); }

// Calls Show directly, not TryShow, so the menu appears after a level even while the index is 0
// and hideMenuAtLvl1 is set.
void HomePanel::OnLevelTransitionFinished(const LevelTransitionFinished&) { Show(true); }

void HomePanel::OnBackToHomeRequested(const BackToHomeRequested&) { Show(true); }

void HomePanel::OnCollectionPanelRequested(const CollectionPanelRequested&) { Hide(true); }

void HomePanel::OnSettingsPanelRequested(const SettingsPanelRequested&) { Hide(true); }

void HomePanel::OnDeveloperPanelRequested(const DeveloperPanelRequested&) { Hide(true); }
