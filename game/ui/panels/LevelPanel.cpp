/*
 * Turns level events into Show and Hide, while exit_ listens to the start, finish and revive
 * events on its own to track the result. The back key depends on both: the panel must be shown and
 * exit_ must have no result yet.
 */
#include "game/ui/panels/LevelPanel.h"

void LevelPanel::Awake() {
    exit_.Subscribe();
    Ostra::Event<LevelStarted>::AddListener({this, &LevelPanel::OnLevelStarted});
    Ostra::Event<LevelProgressAdded>::AddListener({this, &LevelPanel::OnLevelProgressAdded});
    Ostra::Event<LevelFinished>::AddListener({this, &LevelPanel::OnLevelFinished});
    Ostra::Event<ReviveUsed>::AddListener({this, &LevelPanel::OnReviveUsed});
    SubscribeEscape();
}

void LevelPanel::OnDestroy() {
    // LevelExit has no destructor that unsubscribes it, so its owner has to do it here.
    exit_.Unsubscribe();
    Ostra::Event<LevelStarted>::RemoveListener({this, &LevelPanel::OnLevelStarted});
    Ostra::Event<LevelProgressAdded>::RemoveListener({this, &LevelPanel::OnLevelProgressAdded});
    Ostra::Event<LevelFinished>::RemoveListener({this, &LevelPanel::OnLevelFinished});
    Ostra::Event<ReviveUsed>::RemoveListener({this, &LevelPanel::OnReviveUsed});
    UnsubscribeEscape();
}

void LevelPanel::OnLevelStarted(const LevelStarted&) { Show(true); }

void LevelPanel::OnLevelProgressAdded(const LevelProgressAdded& e) {
    // Only a bar that is exactly full ends the level screen.
    if (e.TotalProgress == e.RequiredProgress) Hide(true);
}

void LevelPanel::OnLevelFinished(const LevelFinished&) { Hide(true); }

void LevelPanel::OnReviveUsed(const ReviveUsed&) { Show(true); }

void LevelPanel::OnEscapeClicked(const EscapeClicked&) {
    // The result check does not rely on the panel having hidden: a level already decided is not
    // finished again from here.
    if (isShown && !exit_.HasResult()) exit_.Leave();
}
