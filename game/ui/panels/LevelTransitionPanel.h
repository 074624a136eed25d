#pragma once
// The curtain between two levels. It comes down when the post-level screens are done, when a
// revive is declined or when the player leaves a level; the moment it covers the screen it raises
// LevelTransitionStarted (the level is replaced behind it) and goes up again at once; when the
// screen is uncovered play is marked resumed and LevelTransitionFinished brings the home screen.
// One LevelTransitionStarted and one LevelTransitionFinished, in that order, per Show.
#include "game/events/LevelEvents.h"
#include "game/ui/panels/Panel.h"

class LevelTransitionPanel : public Panel {
    GF_TYPE(LevelTransitionPanel, Panel)
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnLevelSummaryFinished(const LevelSummaryFinished& e);
    void OnReviveDeclined(const ReviveDeclined& e);
    void OnLevelFinished(const LevelFinished& e);
};
