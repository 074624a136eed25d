#pragma once
// The mark on the home screen's collection (shop) button that tells the player a random unlock
// is affordable and something is left to unlock. It is checked when the scene starts and at
// every featured change, not on every change of the balance.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "game/events/MetaEvents.h"
#include "game/util/IntVariable.h"

#include <memory>
#include <vector>

class Collectible;

class ShopButtonNotification : public engine::Component {
    GF_TYPE(ShopButtonNotification, engine::Component)
public:
    static void DeclareFields(engine::Fields<ShopButtonNotification>& f) {
        f("currencyCost", &ShopButtonNotification::currencyCost)("notification", &ShopButtonNotification::notification);
    }

    std::shared_ptr<IntVariable> currencyCost;
    engine::Ref<engine::GameObject> notification;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckCurrency();
    // Something of the currency kind is still locked (false without a collection).
    bool CheckUnlocable();

private:
    void OnCollectionElementFeatured(const CollectionElementFeatured& e);

    std::vector<Collectible*> unlockableCollectibles;
};
