#pragma once
// Starts the attribution SDK before its first frame with the `appsFlyer` developer key (and on
// iOS the `appStoreAppId`), and writes each attribution callback to the SDK's log under its own
// name. Nothing else is done with the attribution data. A missing key leaves it off with one
// warning.
#include "engine/core/Component.h"
#include "engine/platform/AttributionSdk.h"

class AppsFlyerManager : public engine::Component, public engine::AttributionReceiver {
    GF_TYPE(AppsFlyerManager, engine::Component)
public:
    void Start() override;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
};
