/*
 * Takes the required amount from the start event and divides each later total by it, so the start
 * must arrive before any progress does. Filling and animation are left to the base class.
 */
#include "game/ui/hud/LevelProgressBar.h"

void LevelProgressBar::Awake() {
    ProgressBar::Awake();
    Ostra::Event<LevelStarted>::AddListener({this, &LevelProgressBar::OnLevelStarted});
    Ostra::Event<LevelProgressAdded>::AddListener({this, &LevelProgressBar::OnLevelProgressAdded});
}

void LevelProgressBar::OnDestroy() {
    ProgressBar::OnDestroy();
    Ostra::Event<LevelStarted>::RemoveListener({this, &LevelProgressBar::OnLevelStarted});
    Ostra::Event<LevelProgressAdded>::RemoveListener({this, &LevelProgressBar::OnLevelProgressAdded});
}

void LevelProgressBar::OnLevelStarted(const LevelStarted& e) {
    requiredProgress = static_cast<float>(e.RequiredProgress);
    Initialize(0);
}

// The event carries the running total, not a step, so nothing is summed here: 30 of 120 gives
// 0.25.
void LevelProgressBar::OnLevelProgressAdded(const LevelProgressAdded& e) {
    // A level that needs no progress is full from its first step.
    Set(requiredProgress > 0 ? static_cast<float>(e.TotalProgress) / requiredProgress : 1.0f);
}
