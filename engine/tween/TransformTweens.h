#pragma once
// Tweens of a transform's scale and position; they die with the transform's object.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween ScaleTo(Transform& transform, glm::vec3 end, float duration);
Tween ScaleTo(Transform& transform, float uniformEnd, float duration);
Tween LocalMoveTo(Transform& transform, glm::vec3 end, float duration);
// World position along x only, the others left as they are at each step.
Tween MoveXTo(Transform& transform, float endX, float duration);

}  // namespace engine::tween
