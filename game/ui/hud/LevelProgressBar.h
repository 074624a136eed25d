#pragma once
// The running level's progress toward its goal, 0 to 1.
#include "game/events/LevelEvents.h"
#include "game/ui/hud/ProgressBar.h"

class LevelProgressBar final : public ProgressBar {
    GF_TYPE(LevelProgressBar, ProgressBar)
public:
    // Progress the running level needs.
    float requiredProgress = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStarted(const LevelStarted& e);
    void OnLevelProgressAdded(const LevelProgressAdded& e);
};
