/*
 * Offers the featured collectible as the ball's look. The one piece of state is `featured`,
 * replaced by each CollectionElementFeatured event; the events and the click all end in Refresh,
 * which works out the button and the mark anew.
 */
#include "game/ui/collection/UseCollectibleButton.h"

#include "engine/core/GameObject.h"
#include "game/meta/BallSkin.h"
#include "game/meta/Collectible.h"
#include "game/ui/panels/ButtonBinding.h"

void UseCollectibleButton::Awake() {
    BindClick(*this, GetGameObject().GetComponent<engine::Button>(), [this] { Use(); }, "button");
    Ostra::Event<CollectionElementFeatured>::AddListener({this, &UseCollectibleButton::OnCollectionElementFeatured});
    Ostra::Event<SavableChanged>::AddListener({this, &UseCollectibleButton::OnSavableChanged});
    // Nothing is featured yet, so this hides both the button and the mark until the first event.
    Refresh();
}

void UseCollectibleButton::OnDestroy() {
    Ostra::Event<CollectionElementFeatured>::RemoveListener({this, &UseCollectibleButton::OnCollectionElementFeatured});
    Ostra::Event<SavableChanged>::RemoveListener({this, &UseCollectibleButton::OnSavableChanged});
}

void UseCollectibleButton::Refresh() {
    const Collectible* shown = featured.Get();
    const bool inUse = shown && BallSkin::IsInUse(*shown);
    // This switches off the component's own object. The event listeners stay registered until
    // OnDestroy, which lets a later event show the button again.
    GetGameObject().SetActive(shown && !inUse && shown->ShowsAsUnlocked() && BallSkin::CanBeChosen(*shown));
    if (engine::GameObject* mark = inUseMark.Get()) mark->SetActive(inUse);
}

void UseCollectibleButton::Use() {
    if (const Collectible* shown = featured.Get()) BallSkin::Choose(*shown);
    Refresh();
}

void UseCollectibleButton::OnCollectionElementFeatured(const CollectionElementFeatured& e) {
    featured = e.Collectible;
    Refresh();
}

// An unlock or a choice stored.
void UseCollectibleButton::OnSavableChanged(const SavableChanged&) { Refresh(); }
