#pragma once
// A fixed amount of currency; always there to give.
#include "engine/core/References.h"
#include "game/ui/effects/UIAnimation.h"
#include "game/ui/hud/Counter.h"
#include "game/ui/panels/RewardSubpanel.h"

class CurrencyRewardSubpanel : public RewardSubpanel {
    GF_TYPE(CurrencyRewardSubpanel, RewardSubpanel)
public:
    static void DeclareFields(engine::Fields<CurrencyRewardSubpanel>& f) {
        f("currencyRewardCount", &CurrencyRewardSubpanel::currencyRewardCount)
         ("currencyCounter", &CurrencyRewardSubpanel::currencyCounter)
         ("currencyAnimation", &CurrencyRewardSubpanel::currencyAnimation)
         ("rewardAnimationDuration", &CurrencyRewardSubpanel::rewardAnimationDuration);
    }

    int32_t currencyRewardCount = 1000;
    engine::Ref<Counter> currencyCounter;
    // Played when the amount is credited.
    engine::Ref<UIAnimation> currencyAnimation;
    // Seconds from the credit to the end of the claim.
    float rewardAnimationDuration = 2.0f;

    bool IsEligible() const override { return true; }
    void Initialize() override;
    void Claim(std::function<void()> onComplete) override;

private:
    engine::tween::Sequence ownSequence_;
};
