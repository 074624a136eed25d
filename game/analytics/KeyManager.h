#pragma once
// Every key and id the outside services need, in one data asset, each stored scrambled
// (SecureAssetString). An empty key means its service is not configured; a malformed one is
// reported once at load and reads empty too (ServiceKeyCodec).
//
// Desktop builds: per-platform pairs read empty off a phone, so the ad units of the local ad
// network that desktop builds use (engine/ads/LocalAdNetwork) are the two universal keys
// `localInterstitial` and `localRewarded`; `appLovinSDK` is the SDK key on every platform.
// Likewise `localAnalytics` switches on the analytics record file off a phone.
//
//   { "type": "KeyManager", "fields": { "appLovinSDK": { "key": { "savedValue": "...", "savedKey": 12 } }, ... } }
#include "game/analytics/MobileKeyPair.h"
#include "game/analytics/UniversalKey.h"
#include "game/events/AssetSingleton.h"

class KeyManager : public AssetSingleton<KeyManager> {
    GF_TYPE(KeyManager, engine::DataAsset)
public:
    // Folder of the key asset among the game's resources.
    static constexpr const char* ResourcesFolder = "KeyManagement";

    static void DeclareFields(engine::Fields<KeyManager>& f) {
        f("localizationGameSheet", &KeyManager::localizationGameSheet)("flurry", &KeyManager::flurry)
         ("noAds", &KeyManager::noAds)("appLovinSDK", &KeyManager::appLovinSDK)
         ("appLovinInterstitial", &KeyManager::appLovinInterstitial)("appLovinRewarded", &KeyManager::appLovinRewarded)
         ("appsFlyer", &KeyManager::appsFlyer)("appStoreAppId", &KeyManager::appStoreAppId)
         ("localInterstitial", &KeyManager::localInterstitial)("localRewarded", &KeyManager::localRewarded)
         ("localAnalytics", &KeyManager::localAnalytics);
    }

    const UniversalKey& LocalizationGameSheet() const { return localizationGameSheet; }
    const MobileKeyPair& Flurry() const { return flurry; }
    const MobileKeyPair& NoAds() const { return noAds; }
    const UniversalKey& AppLovinSDK() const { return appLovinSDK; }
    const MobileKeyPair& AppLovinInterstitial() const { return appLovinInterstitial; }
    const MobileKeyPair& AppLovinRewarded() const { return appLovinRewarded; }
    const UniversalKey& AppsFlyer() const { return appsFlyer; }
    const UniversalKey& AppStoreAppId() const { return appStoreAppId; }
    const UniversalKey& LocalInterstitial() const { return localInterstitial; }
    const UniversalKey& LocalRewarded() const { return localRewarded; }
    const UniversalKey& LocalAnalytics() const { return localAnalytics; }

    UniversalKey localizationGameSheet;
    MobileKeyPair flurry;
    MobileKeyPair noAds;
    UniversalKey appLovinSDK;
    MobileKeyPair appLovinInterstitial;
    MobileKeyPair appLovinRewarded;
    UniversalKey appsFlyer;
    UniversalKey appStoreAppId;
    // Ad unit ids of the local ad network, used off a phone where the pairs above read empty.
    UniversalKey localInterstitial;
    UniversalKey localRewarded;
    // Off a phone: the analytics record file is kept (any text; empty leaves analytics off).
    UniversalKey localAnalytics;
};
