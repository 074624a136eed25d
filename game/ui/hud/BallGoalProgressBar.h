#pragma once
// The ball game's progress toward its goal: the balls landed in the cup of the number the level
// needs, 0 to 1, shown from the start of the level so that the player knows the goal before the
// first ball lands. (The level progress bar follows the progress a driver adds; the ball game adds
// none.)
#include "game/events/LevelEvents.h"
#include "game/ui/hud/ProgressBar.h"

class BallGoalProgressBar final : public ProgressBar {
    GF_TYPE(BallGoalProgressBar, ProgressBar)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelSpawned(const LevelSpawned& e);
    void OnLevelStarted(const LevelStarted& e);
    void OnScoreAdded(const ScoreAdded& e);

    int32_t ballsToWin_ = 0;
};
