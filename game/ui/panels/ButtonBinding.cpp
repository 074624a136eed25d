/*
 * Binds clicks without a matching unbind: the listener stays on the button and tests the owner's
 * life token at each press, because an action may hold a raw pointer to the owner.
 */
#include "game/ui/panels/ButtonBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void BindClick(const engine::Component& owner, engine::Button* button, std::function<void()> action,
               std::string_view field) {
    if (!button) {
        engine::Log::Warning("[{}] {}: {} names no Button; pressing it does nothing.", owner.GetType().Name(),
                             owner.GetGameObject().Path(), field);
        return;
    }
    button->onClick.AddListener([life = owner.LifeToken(), action = std::move(action)] {
        if (!life.expired()) action();
    });
}
