#include "game/ui/panels/CurrencyRewardSubpanel.h"

#include "game/economy/Wallet.h"

void CurrencyRewardSubpanel::Initialize() {
    if (Counter* counter = currencyCounter.Get()) counter->Set(currencyRewardCount);
}

void CurrencyRewardSubpanel::Claim(std::function<void()> onComplete) {
    // Played first: a balance with this flight counts the coins as they land.
    if (UIAnimation* animation = currencyAnimation.Get()) animation->Play();
    Wallet::Credit(currencyRewardCount, "Reward");
    ownSequence_.Kill();
    ownSequence_ = engine::tween::NewSequence();
    ownSequence_.AppendInterval(rewardAnimationDuration).AppendCallback(std::move(onComplete)).SetTarget(LifeToken());
}
