#include "game/analytics/AppsFlyerManager.h"

#include "engine/core/Log.h"
#include "engine/platform/AppPlatform.h"
#include "game/analytics/KeyManager.h"

void AppsFlyerManager::Start() {
    const auto keys = KeyManager::Instance();
    const std::string devKey = keys ? keys->AppsFlyer().Key() : "";
    if (devKey.empty()) {
        engine::Log::Warning("[AppsFlyerManager] no appsFlyer key in {}/KeyManager: attribution is off",
                             KeyManager::ResourcesFolder);
        return;
    }
    const bool iOS = engine::AppPlatform::Current() == engine::RuntimePlatform::IPhonePlayer;
    const std::string appId = iOS ? keys->AppStoreAppId().Key() : "";
    if (iOS && appId.empty()) {
        engine::Log::Warning("[AppsFlyerManager] no appStoreAppId key in {}/KeyManager: attribution is off on iOS",
                             KeyManager::ResourcesFolder);
        return;
    }
    engine::AttributionSdk& sdk = engine::AttributionSdk::Current();
    sdk.Initialize(devKey, appId, this);
    sdk.Start();
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    engine::AttributionSdk::Current().Log("onConversionDataSuccess", conversionData);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    engine::AttributionSdk::Current().Log("onConversionDataFail", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    engine::AttributionSdk::Current().Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    engine::AttributionSdk::Current().Log("onAppOpenAttributionFailure", error);
}
