/*
 * Hides and restores by scale alone. Restoring writes 1, not a remembered value, so listed items
 * should be designed at scale 1.
 */
#include "game/ui/panels/HideUI.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void HideUI::OnEnable() {
    Hide();
    engine::Log::Info("Enable");
}

void HideUI::OnDisable() { Show(); }

void HideUI::Start() { engine::Log::Info("start"); }

// Not quite 0, which would leave the transform without an inverse.
void HideUI::Hide() { ScaleItems(0.001f); }

void HideUI::Show() { ScaleItems(1.0f); }

void HideUI::ScaleItems(float scale) {
    for (const auto& item : hideItems)
        if (engine::RectTransform* rect = item.Get()) rect->GetTransform().SetLocalScale(glm::vec3(scale));
}
