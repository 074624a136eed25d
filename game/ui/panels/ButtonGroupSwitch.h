#pragma once
// Shows or hides a group of a screen's buttons: hidden ones take no presses, and vanish either by
// shrinking to nothing (`byScale`) or by fading out.
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <glm/vec3.hpp>

inline void SetButtonGroup(engine::CanvasGroup* group, bool on, bool byScale) {
    if (!group) return;
    group->blocksRaycasts = on;
    if (byScale)
        group->GetTransform().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
    else
        group->SetAlpha(on ? 1.0f : 0.0f);
}
