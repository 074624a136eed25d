/*
 * Builds each pulse as one sequence of two tweens that drive a single number, written to all three
 * axes.
 */
#include "game/gameplay/LabelScaler.h"

#include "engine/core/Transform.h"
#include "game/audio/SFX.h"

void LabelScaler::Animate() {
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(glm::vec3(1.0f));
    if (animationSequence.IsActive()) {
        // Left running, the old sequence would keep writing the same scale as the new one.
        animationSequence.Kill();
    } else if (pulseSound) {
        if (SFX* sfx = SFX::Instance()) sfx->BonusMode(1);
    }
    const auto get = [&transform] { return transform.LocalScale().x; };
    const auto set = [&transform](float s) { transform.SetLocalScale(glm::vec3(s)); };
    animationSequence = engine::tween::NewSequence();
    // With the defaults, 1 to 1.25 in 0.1 s, then back by 0.2 s.
    animationSequence.Insert(0, engine::tween::To(get, set, scale, scaleDuration).SetEase(engine::tween::Ease::OutCubic))
        .Append(engine::tween::To(get, set, 1.0f, scaleDuration).SetEase(engine::tween::Ease::OutCubic))
        .SetTarget(LifeToken());
}
