/*
 * Couples a toggle to the shared CollectionSectionChanged event in both directions. A toggle going
 * on invokes the event with the tab's type, and a tab that hears a different type clears its own
 * toggle without notifying, so no further event follows.
 */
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
        // OnDestroy doesn't take this listener off the toggle, so the token is what stops a later
        // change from reaching a destroyed tab.
        if (token.expired()) return;
        if (on) CollectionSectionChanged{type}.Invoke();
        else if (engine::Toggle* own = toggle.Get()) own->SetIsOnWithoutNotify(true);  // only another tab turns it off
    });
    Ostra::Event<CollectionSectionChanged>::AddListener({this, &CollectionTab::OnCollectionSectionChanged});
}

void CollectionTab::OnDestroy() {
    Ostra::Event<CollectionSectionChanged>::RemoveListener({this, &CollectionTab::OnCollectionSectionChanged});
}

void CollectionTab::OnCollectionSectionChanged(const CollectionSectionChanged& e) {
    if (engine::Toggle* t = toggle.Get(); t && e.Type != type) t->SetIsOnWithoutNotify(false);
}
