#pragma once
// Turns its object about the screen's normal while playing, on real time (a spinning glow keeps
// turning while the game is paused); stopping leaves it at its angle.
#include "game/ui/effects/UIAnimation.h"

class UIRotateAnimation final : public UIAnimation {
    GF_TYPE(UIRotateAnimation, UIAnimation)
public:
    static void DeclareFields(engine::Fields<UIRotateAnimation>& f) { f("speed", &UIRotateAnimation::speed); }

    // Degrees per second, counter-clockwise.
    float speed = 0;

    void Update() override;

private:
    float currentRotation = 0;
};
