#include "game/ui/panels/LevelTransitionPanel.h"

void LevelTransitionPanel::Awake() {
    Ostra::Event<LevelSummaryFinished>::AddListener({this, &LevelTransitionPanel::OnLevelSummaryFinished});
    Ostra::Event<ReviveDeclined>::AddListener({this, &LevelTransitionPanel::OnReviveDeclined});
    Ostra::Event<LevelFinished>::AddListener({this, &LevelTransitionPanel::OnLevelFinished});
}

void LevelTransitionPanel::OnDestroy() {
    Ostra::Event<LevelSummaryFinished>::RemoveListener({this, &LevelTransitionPanel::OnLevelSummaryFinished});
    Ostra::Event<ReviveDeclined>::RemoveListener({this, &LevelTransitionPanel::OnReviveDeclined});
    Ostra::Event<LevelFinished>::RemoveListener({this, &LevelTransitionPanel::OnLevelFinished});
}

void LevelTransitionPanel::OnLevelSummaryFinished(const LevelSummaryFinished&) { Show(true); }

void LevelTransitionPanel::OnReviveDeclined(const ReviveDeclined&) { Show(true); }

void LevelTransitionPanel::OnLevelFinished(const LevelFinished& e) {
    // A completed or failed level goes through its own screens first, which bring the curtain.
    if (e.LevelResult == LevelResult::Exited) Show(true);
}

void LevelTransitionPanel::OnShow() {
    Panel::OnShow();
    LevelTransitionStarted{}.Invoke();
    Hide(true);
}

void LevelTransitionPanel::OnHide() {
    Panel::OnHide();
    // The start-up hide of a curtain that never came down raises nothing.
    if (!wasShown) return;
    PauseToggled{false}.Invoke();
    LevelTransitionFinished{}.Invoke();
}
