/*
 * Hands the reading direction of the current language to the element's RectTransform, which does
 * the mirroring. It is applied afresh on each enable, because changes are not heard while
 * disabled.
 */
#include "game/localization/RightToLeftMirror.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LocalizationManager.h"

void RightToLeftMirror::OnEnable() {
    Apply();
    Ostra::Event<LocalizationChanged>::AddListener({this, &RightToLeftMirror::OnLocalizationChanged});
}

void RightToLeftMirror::OnDisable() {
    Ostra::Event<LocalizationChanged>::RemoveListener({this, &RightToLeftMirror::OnLocalizationChanged});
}

void RightToLeftMirror::OnLocalizationChanged(const LocalizationChanged&) { Apply(); }

void RightToLeftMirror::Apply() {
    engine::GameObject& object = GetGameObject();
    // An element without a rectangle fills its parent, as a default one does.
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) rect = object.AddComponent<engine::RectTransform>();
    // Set for both directions, so that going from Arabic to English undoes the mirroring.
    rect->SetRightToLeft(LocalizationManager::IsRightToLeft());
}
