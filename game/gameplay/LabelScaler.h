#pragma once
// Pulses its object's scale up to `scale` and back, each half over `scaleDuration` seconds; a new
// pulse starts over from scale 1. With `pulseSound` on, a pulse that starts from rest plays the
// scene's gate sound (SFX's bonus clip): a stream of balls through a gate is heard as a ticking,
// not as a roar of one sound per ball.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class LabelScaler : public engine::Component {
    GF_TYPE(LabelScaler, engine::Component)
public:
    static void DeclareFields(engine::Fields<LabelScaler>& f) {
        f("scaleDuration", &LabelScaler::scaleDuration)("scale", &LabelScaler::scale)("pulseSound", &LabelScaler::pulseSound);
    }

    float scaleDuration = 0.1f;
    float scale = 1.25f;
    bool pulseSound = false;

    void Animate();
    // The pulse under way, if any.
    const engine::tween::Sequence& AnimationSequence() const { return animationSequence; }

private:
    engine::tween::Sequence animationSequence;
};
