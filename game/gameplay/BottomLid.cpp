/*
 * Slides the object sideways on a press by tweening the x of its world position, provided a
 * GameManager exists and play is on.
 */
#include "game/gameplay/BottomLid.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/GameManager.h"

void BottomLid::OnPointerDown(const engine::PointerEventData&) {
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->isPlay) return;
    opened_ = true;
    engine::Transform& transform = GetTransform();
    const auto get = [&transform] { return transform.Position().x; };
    const auto set = [&transform](float x) {
        // Reads the position afresh on each step, so that only x is overwritten.
        glm::vec3 at = transform.Position();
        at.x = x;
        transform.SetPosition(at);
    };
    engine::tween::To(get, set, get() + kSlide, kSlideDuration).SetTarget(LifeToken());
}
