#pragma once
// The level's score, counting up as balls land; 0 at the start of every level.
#include "game/events/LevelEvents.h"
#include "game/ui/hud/Counter.h"

class ScoreCounter final : public Counter {
    GF_TYPE(ScoreCounter, Counter)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnScoreAdded(const ScoreAdded& e);
    void OnLevelStarted(const LevelStarted& e);
};
