#pragma once
// The screen shown while a level is played (back button, score, level number, progress). It
// shows when a level starts or play resumes after a revive and hides when the level ends or its
// progress is full. While it is shown, the back key leaves the level.
#include "game/events/LevelEvents.h"
#include "game/ui/panels/LevelExit.h"
#include "game/ui/panels/Panel.h"

class LevelPanel : public Panel {
    GF_TYPE(LevelPanel, Panel)
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    void OnEscapeClicked(const EscapeClicked& e) override;

private:
    void OnLevelStarted(const LevelStarted& e);
    void OnLevelProgressAdded(const LevelProgressAdded& e);
    void OnLevelFinished(const LevelFinished& e);
    void OnReviveUsed(const ReviveUsed& e);

    LevelExit exit_;
};
