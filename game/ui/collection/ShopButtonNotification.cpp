/*
 * Shows or hides a mark from two tests: the wallet covers the price, and a locked currency
 * collectible is left. CheckCurrency evaluates them afresh at Start and at each
 * CollectionElementFeatured event.
 */
#include "game/ui/collection/ShopButtonNotification.h"

#include "engine/core/GameObject.h"
#include "game/economy/Wallet.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"

void ShopButtonNotification::Awake() {
    Ostra::Event<CollectionElementFeatured>::AddListener({this, &ShopButtonNotification::OnCollectionElementFeatured});
}

void ShopButtonNotification::OnDestroy() {
    Ostra::Event<CollectionElementFeatured>::RemoveListener({this, &ShopButtonNotification::OnCollectionElementFeatured});
}

void ShopButtonNotification::Start() { CheckCurrency(); }

void ShopButtonNotification::OnCollectionElementFeatured(const CollectionElementFeatured&) { CheckCurrency(); }

void ShopButtonNotification::CheckCurrency() {
    // Without a price asset the cost counts as 0. When the coins fall short the scan is skipped,
    // and unlockableCollectibles keeps the result of an earlier check.
    const bool show = Wallet::CanAfford(currencyCost ? currencyCost->Value : 0) && CheckUnlocable();
    if (engine::GameObject* mark = notification.Get()) mark->SetActive(show);
}

bool ShopButtonNotification::CheckUnlocable() {
    // Every scan starts empty, or items unlocked since the last one would still count.
    unlockableCollectibles.clear();
    const auto collection = Collection::Instance();
    if (!collection) return false;
    for (Collectible* collectible : collection->Collectibles())
        if (collectible->Type() == CollectibleType::Currency && !collectible->IsUnlocked()) unlockableCollectibles.push_back(collectible);
    return !unlockableCollectibles.empty();
}
