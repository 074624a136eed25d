/*
 * Follows the level events between Subscribe and Unsubscribe to know whether the level is decided;
 * Leave does not check this itself, so callers must ask HasResult first.
 */
#include "game/ui/panels/LevelExit.h"

#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"

void LevelExit::Subscribe() {
    Ostra::Event<LevelStarted>::AddListener({this, &LevelExit::OnLevelStarted});
    Ostra::Event<LevelFinished>::AddListener({this, &LevelExit::OnLevelFinished});
    Ostra::Event<ReviveUsed>::AddListener({this, &LevelExit::OnReviveUsed});
}

void LevelExit::Unsubscribe() {
    Ostra::Event<LevelStarted>::RemoveListener({this, &LevelExit::OnLevelStarted});
    Ostra::Event<LevelFinished>::RemoveListener({this, &LevelExit::OnLevelFinished});
    Ostra::Event<ReviveUsed>::RemoveListener({this, &LevelExit::OnReviveUsed});
}

void LevelExit::OnLevelStarted(const LevelStarted&) {
    // Keeping the event alive means a later one cannot reuse its address, so LevelScore can
    // compare pointers. Two events with equal totals still count as different.
    scoreBeforeStart_ = ScoreAdded::Last();
    hasResult_ = false;
}

void LevelExit::OnLevelFinished(const LevelFinished&) { hasResult_ = true; }

void LevelExit::OnReviveUsed(const ReviveUsed&) { hasResult_ = false; }

int32_t LevelExit::LevelScore() const {
    const auto& last = ScoreAdded::Last();
    return last && last != scoreBeforeStart_ ? last->TotalScore : 0;
}

void LevelExit::Leave() const {
    PauseToggled{true}.Invoke();
    LevelFinished{GameState::Default().Get<LevelIndexSavable>()->Value(), LevelResult::Exited, LevelScore()}.Invoke();
}
