/*
 * Feeds the base bar from level events: a spawn stores the goal and empties the bar, a start
 * empties it again, and a score sets the fraction reached. The goal has to be stored before the
 * first score, because a goal of 0 counts as full.
 */
#include "game/ui/hud/BallGoalProgressBar.h"

#include "game/levels/CustomLevel.h"

#include <algorithm>

void BallGoalProgressBar::Awake() {
    ProgressBar::Awake();
    Ostra::Event<LevelSpawned>::AddListener({this, &BallGoalProgressBar::OnLevelSpawned});
    Ostra::Event<LevelStarted>::AddListener({this, &BallGoalProgressBar::OnLevelStarted});
    Ostra::Event<ScoreAdded>::AddListener({this, &BallGoalProgressBar::OnScoreAdded});
}

void BallGoalProgressBar::OnDestroy() {
    ProgressBar::OnDestroy();
    Ostra::Event<LevelSpawned>::RemoveListener({this, &BallGoalProgressBar::OnLevelSpawned});
    Ostra::Event<LevelStarted>::RemoveListener({this, &BallGoalProgressBar::OnLevelStarted});
    Ostra::Event<ScoreAdded>::RemoveListener({this, &BallGoalProgressBar::OnScoreAdded});
}

void BallGoalProgressBar::OnLevelSpawned(const LevelSpawned& e) {
    // A spawn without a custom level clears the previous goal instead of keeping it.
    ballsToWin_ = e.CustomLevel ? e.CustomLevel->amountBallsToWin : 0;
    Initialize(0);
}

void BallGoalProgressBar::OnLevelStarted(const LevelStarted&) { Initialize(0); }

// With a goal of 4, a total of 3 gives 0.75 and a total of 5 is capped at 1.
void BallGoalProgressBar::OnScoreAdded(const ScoreAdded& e) {
    // More balls than needed may land before the win is declared: the bar stays full.
    Set(ballsToWin_ > 0 ? std::min(static_cast<float>(e.TotalScore) / static_cast<float>(ballsToWin_), 1.0f) : 1.0f);
}
