/*
 * Keeps two pointer flags and derives the control's tint and displacement from them and from
 * whether it responds. Pointer events and disabling change the flags and refresh the look at once.
 * The refresh in LateUpdate picks up changes that come without an event, such as a write to
 * `interactable`.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UIEvent<>& Selectable::AnyClick() {
    static UIEvent<> clicks;
    return clicks;
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Resolve(GetGameObject()).interactable;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshLook();
}

void Selectable::OnDisable() {
    // Forgets the press, so that a control disabled while held does not come back looking pressed.
    pointerDown_ = pointerInside_ = false;
    RefreshLook();
}

// Canvas groups above may change at any time: the look follows them once a frame.
void Selectable::LateUpdate() { RefreshLook(); }

void Selectable::RefreshLook() {
    // Not responding wins over pressed. The flags are recorded even then, so a control that
    // becomes interactable while held sinks at the next refresh.
    const bool responds = IsInteractable();
    const bool pressed = responds && IsPressed();
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetStateTint(!responds ? disabledColor : pressed ? pressedColor : normalColor);
    // The zero shift must be written too, or a released control would stay sunk.
    if (auto* rect = GetComponent<RectTransform>()) rect->SetDisplacement(pressed ? glm::vec2(0.0f, -pressDepth) : glm::vec2(0.0f));
}

void Selectable::OnUIPointerDown(const UIPointerEvent&) {
    pointerDown_ = pointerInside_ = true;
    RefreshLook();
}

void Selectable::OnUIPointerUp(const UIPointerEvent&) {
    // `pointerInside_` may stay true here: IsPressed needs both flags, and the next press sets
    // both.
    pointerDown_ = false;
    RefreshLook();
}

void Selectable::OnUIPointerEnter(const UIPointerEvent&) {
    pointerInside_ = true;
    RefreshLook();
}

void Selectable::OnUIPointerExit(const UIPointerEvent&) {
    pointerInside_ = false;
    RefreshLook();
}

}  // namespace engine
