/*
 * Sends a press to AnyClick() before onClick, or to neither if not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    AnyClick().Invoke();
    onClick.Invoke();
    return true;
}

void Button::OnUIPointerClick(const UIPointerEvent&) { Press(); }

}  // namespace engine
