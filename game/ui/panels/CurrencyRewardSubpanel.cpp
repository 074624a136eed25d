/*
 * Credits the amount before any animation starts, so the currency is already added if the screen
 * goes away early.
 */
#include "game/ui/panels/CurrencyRewardSubpanel.h"

#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"

void CurrencyRewardSubpanel::Initialize() {
    if (Counter* counter = currencyCounter.Get()) counter->Set(currencyRewardCount);
}

void CurrencyRewardSubpanel::Claim(std::function<void()> onComplete) {
    GameState::Default().Get<CurrencySavable>()->Add(currencyRewardCount);
    ownSequence_.Kill();
    ownSequence_ = engine::tween::NewSequence();
    ownSequence_.AppendCallback([this] {
        if (UIAnimation* animation = currencyAnimation.Get()) animation->Play();
    });
    // The wait counts from the start of the animation, so a longer one is still playing when
    // onComplete runs.
    ownSequence_.AppendInterval(rewardAnimationDuration).AppendCallback(std::move(onComplete)).SetTarget(LifeToken());
}
