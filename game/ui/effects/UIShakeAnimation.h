#pragma once
// Swings its object back and forth between -limit and +limit degrees while playing, on real
// time; stopping sets it straight, and playing again resumes from the angle it had reached.
#include "game/ui/effects/UIAnimation.h"

class UIShakeAnimation final : public UIAnimation {
    GF_TYPE(UIShakeAnimation, UIAnimation)
public:
    static void DeclareFields(engine::Fields<UIShakeAnimation>& f) {
        f("speed", &UIShakeAnimation::speed)("limit", &UIShakeAnimation::limit)("direction", &UIShakeAnimation::direction);
    }

    // Degrees per second.
    float speed = 0;
    // Largest angle either way, degrees.
    float limit = 30;
    // +1 or -1: which way it swings now.
    float direction = 1;

    void Stop() override;
    void Update() override;

    float CurrentRotation() const { return currentRotation; }

private:
    float currentRotation = 0;
};
