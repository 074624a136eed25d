#pragma once
// An answer button of the simulated ad: pressing it ends the ad on show with its designed type
// and result, for the request that ad was shown for.
#include "engine/core/Component.h"
#include "game/events/AdEvents.h"

class FakeAdButton : public engine::Component {
    GF_TYPE(FakeAdButton, engine::Component)
public:
    static void DeclareFields(engine::Fields<FakeAdButton>& f) {
        f("adType", &FakeAdButton::adType)("adResult", &FakeAdButton::adResult);
    }

    AdType adType = AdType::Rewarded;
    AdResult adResult = AdResult::Watched;

    void Awake() override;

    // Answers through the FakeAdPanel above the button; bound to the button on this object.
    void Press();
};
