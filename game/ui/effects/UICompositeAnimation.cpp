/*
 * Awake gathers the animations once, depth first, and Play and Stop forward to that list. An
 * animation added below later is not reached, and one that has since been destroyed is skipped.
 */
#include "game/ui/effects/UICompositeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

void Collect(const engine::GameObject& object, const UIAnimation* except, std::vector<engine::Ref<UIAnimation>>& out) {
    // The composite is a UIAnimation on the root object itself; if it were collected too, Play
    // would call itself without end.
    for (UIAnimation* animation : object.GetComponents<UIAnimation>())
        if (animation != except) out.emplace_back(animation);
    for (const engine::Transform* child : object.GetTransform().Children()) Collect(child->GetGameObject(), except, out);
}

}  // namespace

void UICompositeAnimation::Awake() { Collect(GetGameObject(), this, animations); }

void UICompositeAnimation::Play() {
    for (auto& animation : animations)
        if (UIAnimation* live = animation.Get()) live->Play();
}

void UICompositeAnimation::Stop() {
    for (auto& animation : animations)
        if (UIAnimation* live = animation.Get()) live->Stop();
}
