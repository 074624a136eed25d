/*
 * Turns presses during play into tweens of the lid's world x, each aimed from where the lid stands
 * at that moment and capped from the closed place recorded by the first press.
 */
#include "game/gameplay/BottomLid.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/GameManager.h"

#include <algorithm>

void BottomLid::OnPointerDown(const engine::PointerEventData&) {
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->isPlay) return;
    engine::Transform& transform = GetTransform();
    const auto get = [&transform] { return transform.Position().x; };
    const auto set = [&transform](float x) {
        glm::vec3 at = transform.Position();
        at.x = x;
        transform.SetPosition(at);
    };
    if (!opened_) closedX_ = get();
    opened_ = true;
    // With closedX_ 0 and travelLimit 6, presses at rest aim for 4, then 6; a third finds `to`
    // equal to get() and starts no tween.
    const float to = travelLimit > 0 ? std::min(get() + kSlide, closedX_ + travelLimit) : get() + kSlide;
    if (to > get()) engine::tween::To(get, set, to, kSlideDuration).SetTarget(LifeToken());
}
