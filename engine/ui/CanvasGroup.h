#pragma once
// Fades and switches off input for a whole branch of the UI at once. Groups nest: alphas multiply
// and a branch takes input only when every group above it allows it, up to and including a group
// that ignores its parents.
//   alpha           0..1, multiplies the alpha of everything drawn below
//   interactable    buttons, toggles and sliders below respond (they still block presses)
//   blocksRaycasts  elements below are hit by presses at all (false: presses go through them,
//                   to the UI behind or to the scene)
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
    GF_TYPE(CanvasGroup, Component)
public:
    static void DeclareFields(Fields<CanvasGroup>& f) {
        f("alpha", &CanvasGroup::alpha)("interactable", &CanvasGroup::interactable)
         ("blocksRaycasts", &CanvasGroup::blocksRaycasts)("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    // What all enabled groups on the object and above it allow together.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Resolve(const GameObject& object);
    // One more group below a resolved state (the canvas walks its tree with this).
    State Apply(const State& above) const;
};

}  // namespace engine
