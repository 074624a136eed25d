#pragma once
// On every ball: a ball that hits the course hard enough during play plays the impact feedback,
// unless the feedback sound is still playing (so a shower of balls is one sound at a time). Balls
// knocking each other make no sound.
//
// The speed and impulse thresholds are designer-set: the impulse is mass times the change of
// speed, so a lighter ball needs a proportionally smaller threshold for the same hit.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/physics/Rigidbody2D.h"

class SoundsBall : public engine::Component {
    GF_TYPE(SoundsBall, engine::Component)
public:
    static void DeclareFields(engine::Fields<SoundsBall>& f) {
        f("minSpeed", &SoundsBall::minSpeed)("minImpulse", &SoundsBall::minImpulse);
    }

    // The ball's own speed must be above this (world units per second)...
    float minSpeed = 0.3f;
    // ...and the contact's impulse above this (N·s).
    float minImpulse = 2.0f;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // The ball's own body, looked up when created.
    engine::Ref<engine::Rigidbody2D> rb;
};
