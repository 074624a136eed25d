#pragma once
// A random locked collectible of the reward-progress kind from the collection. The list of those
// still to win is made once and shrinks only by this screen's own claims; a declined one stays
// in it. Not eligible without a collection or once all of them are won.
#include "engine/core/References.h"
#include "engine/ui/ShapePicture.h"
#include "game/ui/panels/RewardSubpanel.h"

#include <vector>

class Collectible;

class CollectibleRewardSubpanel : public RewardSubpanel {
    GF_TYPE(CollectibleRewardSubpanel, RewardSubpanel)
public:
    static void DeclareFields(engine::Fields<CollectibleRewardSubpanel>& f) {
        f("previewImage", &CollectibleRewardSubpanel::previewImage)
         ("rewardAnimationDuration", &CollectibleRewardSubpanel::rewardAnimationDuration);
    }

    // Shows the preview picture of the collectible on offer.
    engine::Ref<engine::ShapePicture> previewImage;
    // Seconds from the unlock to the end of the claim.
    float rewardAnimationDuration = 1.0f;

    void Awake() override;
    bool IsEligible() const override;
    void Initialize() override;
    void Claim(std::function<void()> onComplete) override;

    const Collectible* RandomCollectible() const { return randomCollectible; }

private:
    engine::tween::Sequence ownSequence_;
    // The collectibles that can still be won, in collection order (owned by the collection's templates).
    std::vector<Collectible*> unlockableCollectibles;
    Collectible* randomCollectible = nullptr;
};
