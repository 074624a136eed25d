/*
 * Awake gathers the locked reward-progress collectibles, Initialize draws one at random and
 * previews it, and Claim unlocks that one and reports completion after a delay. Initialize has to
 * run before Claim, which pays out whatever was drawn last.
 */
#include "game/ui/panels/CollectibleRewardSubpanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"

#include <algorithm>

void CollectibleRewardSubpanel::Awake() {
    const auto collection = Collection::Instance();
    // Without a collection the list stays empty, so IsEligible answers false.
    if (!collection) return;
    for (Collectible* collectible : collection->Collectibles())
        if (collectible->Type() == CollectibleType::RewardProgress && !collectible->IsUnlocked())
            unlockableCollectibles.push_back(collectible);
}

bool CollectibleRewardSubpanel::IsEligible() const { return !unlockableCollectibles.empty(); }

void CollectibleRewardSubpanel::Initialize() {
    if (unlockableCollectibles.empty()) return;
    const auto count = static_cast<int32_t>(unlockableCollectibles.size());
    randomCollectible = unlockableCollectibles[static_cast<size_t>(engine::Random::Range(0, count))];
    if (engine::ShapePicture* picture = previewImage.Get()) randomCollectible->ShowPreview(*picture);
}

void CollectibleRewardSubpanel::Claim(std::function<void()> onComplete) {
    if (randomCollectible) {
        // The list is not rebuilt after Awake, so a won collectible left in it could be drawn
        // again.
        unlockableCollectibles.erase(std::remove(unlockableCollectibles.begin(), unlockableCollectibles.end(), randomCollectible),
                                     unlockableCollectibles.end());
        randomCollectible->Unlock();
    }
    // Ends the wait of an earlier claim before a new one begins.
    ownSequence_.Kill();
    ownSequence_ = engine::tween::NewSequence();
    ownSequence_.AppendInterval(rewardAnimationDuration).AppendCallback(std::move(onComplete)).SetTarget(LifeToken());
}
