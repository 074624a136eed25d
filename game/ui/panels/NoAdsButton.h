#pragma once
// Asks for the purchase that removes interstitial ads, and disappears once no-ads is active.
// Nothing debounces it: each press asks again (the store's own flow answers).
#include "engine/core/Component.h"
#include "game/events/AdEvents.h"

class NoAdsButton : public engine::Component {
    GF_TYPE(NoAdsButton, engine::Component)
public:
    void Awake() override;
    void OnDestroy() override;
    void Press() { NoAdsPurchaseRequested{}.Invoke(); }

private:
    void OnNoAdsActivated(const NoAdsActivated& e);
};
