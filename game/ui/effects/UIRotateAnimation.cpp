/*
 * Accumulates an angle and writes it as the whole local rotation, so while playing it replaces a
 * rotation set elsewhere.
 */
#include "game/ui/effects/UIRotateAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

void UIRotateAnimation::Update() {
    if (!isPlaying) return;
    currentRotation += speed * engine::Time::UnscaledDeltaTime();
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(currentRotation), glm::vec3(0, 0, 1)));
}
