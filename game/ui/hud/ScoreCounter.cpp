/*
 * Passes score events on to the base counter. ScoreAdded carries the running total, which replaces
 * the old value instead of being added to it, so hearing one twice cannot inflate the score.
 */
#include "game/ui/hud/ScoreCounter.h"

void ScoreCounter::Awake() {
    Counter::Awake();
    Ostra::Event<ScoreAdded>::AddListener({this, &ScoreCounter::OnScoreAdded});
    Ostra::Event<LevelStarted>::AddListener({this, &ScoreCounter::OnLevelStarted});
}

void ScoreCounter::OnDestroy() {
    Ostra::Event<ScoreAdded>::RemoveListener({this, &ScoreCounter::OnScoreAdded});
    Ostra::Event<LevelStarted>::RemoveListener({this, &ScoreCounter::OnLevelStarted});
    Counter::OnDestroy();
}

void ScoreCounter::OnScoreAdded(const ScoreAdded& e) { Set(e.TotalScore); }

void ScoreCounter::OnLevelStarted(const LevelStarted&) { Initialize(0); }
