#pragma once
// The collection screen's random unlock: for `currencyCost` coins it unlocks one random locked
// collectible of the currency kind. The press debits the price, draws the collectible and stores
// its unlock in one flushed write; then, while an input blocker keeps further presses away, the
// featured collectible jumps from item to item for `animationDuration` seconds, slowing down,
// and the drawn one is announced (CollectibleUnlocked) and featured. With one collectible left it
// is announced at once. A game killed or a screen closed during the jumps loses nothing: the
// unlock is stored, and the blocker is gone when the screen shows again.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/ServiceEvents.h"
#include "game/util/IntVariable.h"

#include <memory>
#include <vector>

class Collectible;

class UnlockRandomCollectibleButton : public engine::Component {
    GF_TYPE(UnlockRandomCollectibleButton, engine::Component)
public:
    // What the wallet reports the coins were spent on.
    static constexpr const char* SpendReason = "UnlockRandomCollectible";

    static void DeclareFields(engine::Fields<UnlockRandomCollectibleButton>& f) {
        f("currencyCost", &UnlockRandomCollectibleButton::currencyCost)
         ("currencyCostLabel", &UnlockRandomCollectibleButton::currencyCostLabel)
         ("inactiveOverlay", &UnlockRandomCollectibleButton::inactiveOverlay)
         ("inputBlocker", &UnlockRandomCollectibleButton::inputBlocker);
    }

    std::shared_ptr<IntVariable> currencyCost;
    // Its authored text is a pattern with {0} for the price, used without translation.
    engine::Ref<engine::Text> currencyCostLabel;
    engine::Ref<engine::GameObject> inactiveOverlay;
    engine::Ref<engine::GameObject> inputBlocker;
    float animationDuration = 4.0f;
    float animationJumpsCount = 30.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Pressable exactly when something is left to unlock and the balance covers the price.
    void UpdateButton();
    // The press.
    void Unlock();

    const std::vector<Collectible*>& UnlockableCollectibles() const { return unlockableCollectibles; }
    bool IsUnlocking() const { return unlocking_; }
    // Random orderings of `from`, one after the other, of `animationJumpsCount` rounds in all.
    std::vector<Collectible*> GenerateJumps(const std::vector<Collectible*>& from) const;

private:
    void OnSavableChanged(const SavableChanged& e);
    int32_t Price() const;
    engine::Routine Reveal(Collectible* chosen, std::vector<Collectible*> candidates);
    engine::Routine Jumps(std::vector<Collectible*> jumps);
    void SetBlocked(bool on);

    std::vector<Collectible*> unlockableCollectibles;
    engine::Ref<engine::Button> button;
    bool hasCollection_ = false;
    bool unlocking_ = false;
};
