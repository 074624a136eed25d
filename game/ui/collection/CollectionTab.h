#pragma once
// A tab of the collection screen: its toggle turning on shows the section of its type. The
// currency tab starts on. The tabs exclude one another: another section shown turns this tab off,
// and a press on the tab that is on leaves it on.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/Toggle.h"
#include "game/events/MetaEvents.h"

class CollectionTab : public engine::Component {
    GF_TYPE(CollectionTab, engine::Component)
public:
    static void DeclareFields(engine::Fields<CollectionTab>& f) { f("type", &CollectionTab::type); }

    CollectibleType type = CollectibleType::None;

    void Awake() override;
    void OnDestroy() override;

    engine::Toggle* GetToggle() const { return toggle.Get(); }

private:
    void OnCollectionSectionChanged(const CollectionSectionChanged& e);

    engine::Ref<engine::Toggle> toggle;
};
