#pragma once
// The back button, beside a Button on the same object. Inside a level (from the play request
// until the curtain after the level has gone up) it leaves the level; elsewhere it asks for the
// home screen.
//
// A level has one result. Once it has finished (completed or failed, and not revived since), the
// button no longer raises a second result: it only brings the curtain down
// (`levelTransitionPanel`) and so the way home, and the level that follows is the one the first
// result decided.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/events/LevelEvents.h"
#include "game/ui/panels/LevelExit.h"
#include "game/ui/panels/LevelTransitionPanel.h"

class BackToHomeButton : public engine::Component {
    GF_TYPE(BackToHomeButton, engine::Component)
public:
    static void DeclareFields(engine::Fields<BackToHomeButton>& f) {
        f("levelTransitionPanel", &BackToHomeButton::levelTransitionPanel);
    }

    // The curtain it brings down when pressed after the level's result; optional.
    engine::Ref<LevelTransitionPanel> levelTransitionPanel;

    // True from LevelStartRequested until the next LevelTransitionFinished.
    bool IsLevel() const { return isLevel; }
    // What a press does.
    void Press();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStartRequested(const LevelStartRequested& e);
    void OnLevelTransitionFinished(const LevelTransitionFinished& e);

    bool isLevel = false;
    LevelExit exit_;
};
