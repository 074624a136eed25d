#include "game/ui/collection/CollectionTab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void CollectionTab::Awake() {
    toggle = GetGameObject().GetComponentInChildren<engine::Toggle>();
    engine::Toggle* t = toggle.Get();
    if (!t) {
        engine::Log::Warning("[CollectionTab] {}: no toggle on the tab or below it; the tab does nothing", GetGameObject().Path());
        return;
    }
    // Before listening: the tab's first state reports nothing.
    t->SetIsOnWithoutNotify(type == CollectibleType::Currency);
    t->onValueChanged.AddListener([this, token = LifeToken()](bool on) {
        if (on && !token.expired()) CollectionSectionChanged{type}.Invoke();
    });
}
