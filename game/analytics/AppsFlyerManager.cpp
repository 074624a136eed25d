/*
 * Starts attribution once the keys it needs are present, and passes what the SDK reports back into
 * the SDK's own log. Start checks the SDK, then the developer key, then the iOS app id, and leaves
 * at the first one missing, so the SDK is never started half configured. The four callbacks hold
 * no state and look the SDK up afresh.
 */
#include "game/analytics/AppsFlyerManager.h"

#include "engine/core/Log.h"
#include "engine/platform/AppPlatform.h"
#include "game/analytics/KeyManager.h"

void AppsFlyerManager::Start() {
    engine::AttributionSdk* sdk = engine::AttributionSdk::Current();
    if (!sdk) return;  // a run without the outside services (the level validator, the soak)
    const auto keys = KeyManager::Instance();
    const std::string devKey = keys ? keys->AppsFlyer().Key() : "";
    if (devKey.empty()) {
        engine::Log::Warning("[AppsFlyerManager] no appsFlyer key in {}/KeyManager: attribution is off",
                             KeyManager::ResourcesFolder);
        return;
    }
    const bool iOS = engine::AppPlatform::Current() == engine::RuntimePlatform::IPhonePlayer;
    // `keys` is not null here: without the asset devKey would be empty and Start would have
    // returned. Off iOS the id stays empty and is passed on that way.
    const std::string appId = iOS ? keys->AppStoreAppId().Key() : "";
    if (iOS && appId.empty()) {
        engine::Log::Warning("[AppsFlyerManager] no appStoreAppId key in {}/KeyManager: attribution is off on iOS",
                             KeyManager::ResourcesFolder);
        return;
    }
    // This component is handed over as the receiver before the SDK starts, so the callbacks
    // already have a target when it runs.
    sdk->Initialize(devKey, appId, this);
    sdk->Start();
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    if (engine::AttributionSdk* sdk = engine::AttributionSdk::Current()) sdk->Log("onConversionDataSuccess", conversionData);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    if (engine::AttributionSdk* sdk = engine::AttributionSdk::Current()) sdk->Log("onConversionDataFail", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    if (engine::AttributionSdk* sdk = engine::AttributionSdk::Current()) sdk->Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    if (engine::AttributionSdk* sdk = engine::AttributionSdk::Current()) sdk->Log("onAppOpenAttributionFailure", error);
}
