/*
 * Combines the canvas groups along a branch into one state. Apply adds a single group to the state
 * above it, and Resolve repeats that for an object's ancestors, giving the result without a canvas
 * walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace engine {

CanvasGroup::State CanvasGroup::Apply(const State& above) const {
    // The state from above is dropped entirely, so a faded parent has no effect here.
    if (ignoreParentGroups) return {alpha, interactable, blocksRaycasts};
    return {above.alpha * alpha, above.interactable && interactable, above.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject& object) {
    // Top-down, as the canvas walks: gather the groups from here up to the first that ignores its parents.
    std::vector<const CanvasGroup*> groups;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& c : t->GetGameObject().Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !c->IsAlive() || !group->Enabled()) continue;
            groups.push_back(group);
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    State state;
    // Gathered bottom-up, so applied in reverse to start from the topmost group.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = (*it)->Apply(state);
    return state;
}

}  // namespace engine
