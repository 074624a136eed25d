#pragma once
// Beside the collection screen's featured element: "Use" makes the featured ball the look of
// every ball (BallSkin), shown while the featured collectible is unlocked, wearable and not in
// use already; `inUseMark` shows while the featured one is the ball in use.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "game/events/MetaEvents.h"
#include "game/events/ServiceEvents.h"

class Collectible;

class UseCollectibleButton : public engine::Component {
    GF_TYPE(UseCollectibleButton, engine::Component)
public:
    static void DeclareFields(engine::Fields<UseCollectibleButton>& f) { f("inUseMark", &UseCollectibleButton::inUseMark); }

    engine::Ref<engine::GameObject> inUseMark;

    void Awake() override;
    void OnDestroy() override;

    // Shows the button and the mark for the featured collectible as it is now.
    void Refresh();

private:
    void Use();
    void OnCollectionElementFeatured(const CollectionElementFeatured& e);
    void OnSavableChanged(const SavableChanged& e);

    engine::Ref<Collectible> featured;
};
