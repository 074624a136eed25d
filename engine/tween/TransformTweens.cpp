/*
 * Builds tweens from a getter and a setter on a transform. The lambdas hold a plain pointer, which
 * does not keep the transform alive, so each tween is given the transform's life token as its
 * target.
 */
#include "engine/tween/TransformTweens.h"

namespace engine::tween {

Tween ScaleTo(Transform& transform, glm::vec3 end, float duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, end, duration)
        .SetTarget(transform.LifeToken());
}

Tween ScaleTo(Transform& transform, float uniformEnd, float duration) {
    return ScaleTo(transform, glm::vec3(uniformEnd), duration);
}

Tween LocalMoveTo(Transform& transform, glm::vec3 end, float duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); }, end, duration)
        .SetTarget(transform.LifeToken());
}

Tween MoveXTo(Transform& transform, float endX, float duration) {
    Transform* t = &transform;
    return To([t] { return t->Position().x; },
              [t](float x) {
                  // The position is read afresh at each step, so y and z keep whatever other code
                  // has set meanwhile.
                  glm::vec3 p = t->Position();
                  p.x = x;
                  t->SetPosition(p);
              },
              endX, duration)
        .SetTarget(transform.LifeToken());
}

}  // namespace engine::tween
