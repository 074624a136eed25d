#pragma once
// Offers `currencyGain` currency for watching a rewarded ad. A button pays only for the ad it
// asked for itself, once, after the ad is closed: the coins fly (`currencyAnimation`) and the
// wallet credits the gain. A second gain button in the scene never pays for this one's ad.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedAdRequest.h"
#include "game/ui/effects/UIAnimation.h"
#include "game/events/AdEvents.h"
#include "game/util/IntVariable.h"

#include <memory>

class GainCurrencyButton : public engine::Component {
    GF_TYPE(GainCurrencyButton, engine::Component)
public:
    static constexpr const char* AdSourceId = "GainCurrency";

    static void DeclareFields(engine::Fields<GainCurrencyButton>& f) {
        f("currencyGain", &GainCurrencyButton::currencyGain)("currencyGainLabel", &GainCurrencyButton::currencyGainLabel)
         ("currencyAnimation", &GainCurrencyButton::currencyAnimation);
    }

    // The amount given per watched ad.
    std::shared_ptr<IntVariable> currencyGain;
    // Its designed text is the format of the amount, e.g. "+{0}".
    engine::Ref<engine::Text> currencyGainLabel;
    // Played when the gain is credited: the coins that fly to the balance.
    engine::Ref<UIAnimation> currencyAnimation;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Asks for the rewarded ad; bound to the button on this object.
    void Press();

private:
    void PayOut();
    int32_t Gain() const { return currencyGain ? currencyGain->Value : 0; }

    // The button on this object, found when created.
    engine::Ref<engine::Button> button;
    // Enabled before: each later enabling reports the offer.
    bool wasShown = false;
    std::unique_ptr<RewardedAdRequest> gainAd_;
};
