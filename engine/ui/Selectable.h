#pragma once
// Base of the controls a player presses (Button, Toggle, Slider): whether it responds, and its
// looks. While held it sinks by `pressDepth` canvas units (with everything on it) and its target
// graphic takes the pressed tint; when it does not respond its target graphic takes the disabled
// tint. It responds when `interactable`, active and enabled, and every canvas group above allows
// interaction; a control that does not respond still stops presses from reaching what is behind.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

#include <glm/vec4.hpp>

namespace engine {

class Selectable : public Component, public PointerHandler {
    GF_TYPE(Selectable, Component)
public:
    static void DeclareFields(Fields<Selectable>& f) {
        f("interactable", &Selectable::interactable)("targetGraphic", &Selectable::targetGraphic)
         ("normalColor", &Selectable::normalColor)("pressedColor", &Selectable::pressedColor)
         ("disabledColor", &Selectable::disabledColor)("pressDepth", &Selectable::pressDepth);
    }

    bool interactable = true;
    // The graphic that shows the state; the first Graphic on this object when not set.
    Ref<Graphic> targetGraphic;
    // Tints multiplied into the target graphic's colour.
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.88f, 0.88f, 0.88f, 1.0f};
    glm::vec4 disabledColor{0.75f, 0.75f, 0.75f, 0.55f};
    float pressDepth = 8.0f;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Responds now: interactable, active and enabled, allowed by the canvas groups above.
    bool IsInteractable() const;
    // Held down by the pointer and the pointer is over it.
    bool IsPressed() const { return pointerDown_ && pointerInside_; }

    // Every click the player makes on any control (a button's click, a toggle's flip), before the
    // control's own listeners: the one place a game hangs its click sound on.
    static UIEvent<>& AnyClick();

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnUIPointerDown(const UIPointerEvent& event) override;
    void OnUIPointerUp(const UIPointerEvent& event) override;
    void OnUIPointerEnter(const UIPointerEvent& event) override;
    void OnUIPointerExit(const UIPointerEvent& event) override;

protected:
    // Applies the look of the current state (called when the state may have changed).
    void RefreshLook();

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
