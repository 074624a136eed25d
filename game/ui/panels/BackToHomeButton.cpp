/*
 * Sends a press one of three ways, from isLevel, which the level request and the curtain event
 * switch, and from the result exit_ knows of. Outside a level it asks for the home screen; inside
 * one it leaves through exit_ as long as there is no result, and after that it only shows the
 * curtain.
 */
#include "game/ui/panels/BackToHomeButton.h"

#include "engine/core/GameObject.h"
#include "game/ui/panels/ButtonBinding.h"

void BackToHomeButton::Awake() {
    exit_.Subscribe();
    Ostra::Event<LevelStartRequested>::AddListener({this, &BackToHomeButton::OnLevelStartRequested});
    Ostra::Event<LevelTransitionFinished>::AddListener({this, &BackToHomeButton::OnLevelTransitionFinished});
    BindClick(*this, GetComponent<engine::Button>(), [this] { Press(); }, "its own Button");
}

void BackToHomeButton::OnDestroy() {
    exit_.Unsubscribe();
    Ostra::Event<LevelStartRequested>::RemoveListener({this, &BackToHomeButton::OnLevelStartRequested});
    Ostra::Event<LevelTransitionFinished>::RemoveListener({this, &BackToHomeButton::OnLevelTransitionFinished});
}

void BackToHomeButton::OnLevelStartRequested(const LevelStartRequested&) { isLevel = true; }

void BackToHomeButton::OnLevelTransitionFinished(const LevelTransitionFinished&) { isLevel = false; }

void BackToHomeButton::Press() {
    if (!isLevel) {
        BackToHomeRequested{}.Invoke();
        return;
    }
    if (!exit_.HasResult()) {
        exit_.Leave();
        return;
    }
    // The level has its result: the way home is the curtain, without a second result.
    LevelTransitionPanel* curtain = levelTransitionPanel.Get();
    // Pressing again while the curtain is shown does nothing; isLevel stays true until
    // LevelTransitionFinished.
    if (curtain && !curtain->IsShown()) curtain->Show(true);
}
