/*
 * The angle moves at constant speed between the limits and reverses at each end.
 */
#include "game/ui/effects/UIShakeAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

void UIShakeAnimation::Update() {
    if (!isPlaying) return;
    // On overshoot the clamp yields the limit itself, which makes the exact comparison below work:
    // 29 plus a step of 3 becomes 30, not 32.
    currentRotation = std::clamp(currentRotation + speed * engine::Time::UnscaledDeltaTime() * direction, -limit, limit);
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(currentRotation), glm::vec3(0, 0, 1)));
    // Clamped at an end: swing back.
    if (std::abs(currentRotation) == limit) direction = -direction;
}

void UIShakeAnimation::Stop() {
    UIAnimation::Stop();
    GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}
