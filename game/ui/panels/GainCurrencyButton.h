#pragma once
// Offers `currencyGain` currency for watching a rewarded ad. A button pays only for the ad it
// asked for itself (the last "GainCurrency" request), and once for it: the two answers of a
// watched ad, in either order, credit the gain once, and a second gain button in the scene
// never pays for this one's ad.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/Graphic.h"  // the control headers below need Graphic, Ref and RectTransform complete
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/AdEvents.h"
#include "game/util/IntVariable.h"

#include <memory>

class GainCurrencyButton : public engine::Component {
    GF_TYPE(GainCurrencyButton, engine::Component)
public:
    static constexpr const char* AdSourceId = "GainCurrency";

    static void DeclareFields(engine::Fields<GainCurrencyButton>& f) {
        f("currencyGain", &GainCurrencyButton::currencyGain)("currencyGainLabel", &GainCurrencyButton::currencyGainLabel);
    }

    // The amount given per watched ad.
    std::shared_ptr<IntVariable> currencyGain;
    // Its designed text is the format of the amount, e.g. "+{0}".
    engine::Ref<engine::Text> currencyGainLabel;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Asks for the rewarded ad; bound to the button on this object.
    void Press();

private:
    void OnAdRequested(const AdRequested& e);
    void OnAdFinished(const AdFinished& e);
    int32_t Gain() const { return currencyGain ? currencyGain->Value : 0; }

    // The button on this object, found when created.
    engine::Ref<engine::Button> button;
    // Enabled before: each later enabling reports the offer.
    bool wasShown = false;
    // This button has just asked (until its request is delivered) / is owed the reward of the
    // ad it asked for.
    bool asking_ = false;
    bool awaitingReward_ = false;
};
