#pragma once
// Hands every analytics record to the analytics SDK. Started when created with the analytics key:
// on a phone the platform's `flurry` key, elsewhere `localAnalytics` (the record file of the
// desktop and browser builds). Without a key, or without an SDK in this run, it stays
// uninitialised and records are dropped (one warning for a missing key).
#include "engine/core/Component.h"
#include "game/events/ServiceEvents.h"

class FlurryAnalytics : public engine::Component {
    GF_TYPE(FlurryAnalytics, engine::Component)
public:
    void Awake() override;
    void OnDestroy() override;

    bool IsInitialized() const { return isInitialized; }

private:
    void StartSdk();
    void OnAnalyticsEventInvoked(const AnalyticsEventInvoked& e);

    bool isInitialized = false;
};
