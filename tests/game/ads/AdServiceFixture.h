/*
 * Gives ad tests a scene, a store in a temporary folder and a list of the ad events in the order
 * they arrive. A test writes its keys, starts the service, sends requests and then compares
 * `events`. The constructor installs the store and the listeners, and the destructor takes them
 * away again.
 */
#pragma once
// The ad service in a scene with a real store, a key asset of the test's own, and a record of
// every AdStarted and AdFinished ("AdStarted", "Rewarded Watched Revive").
#include "engine/core/Scene.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "game/ads/AdsTypes.h"
#include "game/ads/AppLovinAds.h"
#include "game/events/AdEvents.h"
#include "game/persistence/Prefs.h"
#include "tests/game/analytics/KeyAssetFixture.h"

#include <string>
#include <vector>

// A store made before the runtime and gone after it.
struct AdStoreFolder {
    // Kept in a base of its own, listed first, because bases are built in order and destroyed in
    // reverse: the folder outlasts everything in KeyAssetTest.
    testing_support::TempFolder storeFolder;
};

class AdServiceTest : public AdStoreFolder, public KeyAssetTest {
protected:
    // Made up of 43 letters and 43 digits, 86 characters in all.
    static inline const std::string kSdkKey = std::string(43, 'k') + std::string(43, '7');
    static constexpr const char* kInterstitialUnit = "00000000000000a1";
    static constexpr const char* kRewardedUnit = "00000000000000b2";

    AdServiceTest() {
        RegisterAdsTypes();
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
        Ostra::Event<AdStarted>::AddListener(onStarted_);
        Ostra::Event<AdFinished>::AddListener(onFinished_);
    }
    ~AdServiceTest() override {
        // The callbacks hold `this`, so they have to leave the events before the fixture is gone.
        Ostra::Event<AdStarted>::RemoveListener(onStarted_);
        Ostra::Event<AdFinished>::RemoveListener(onFinished_);
        Prefs::UseStore(nullptr);
    }

    void WriteAdKeys(const std::string& sdkKey, const std::string& interstitial, const std::string& rewarded) const {
        WriteKeyManager({{"appLovinSDK", Universal(sdkKey)}, {"localInterstitial", Universal(interstitial)},
                         {"localRewarded", Universal(rewarded)}});
    }
    AppLovinAds& StartService() { return *ActiveScene().CreateGameObject("Ads")->AddComponent<AppLovinAds>(); }
    static void Request(AdType type, const std::string& sourceId) {
        // The third value is true for rewarded ads only.
        AdRequested{type, sourceId, type == AdType::Rewarded}.Invoke();
    }

    std::vector<std::string> events;

private:
    Ostra::Callback<AdStarted> onStarted_{[this](const AdStarted&) { events.push_back("AdStarted"); }};
    Ostra::Callback<AdFinished> onFinished_{[this](const AdFinished& e) {
        // Type, result and source are joined by spaces into one string, so a single comparison
        // covers all three.
        events.push_back(std::string(engine::EnumName(e.AdType)) + " " + std::string(engine::EnumName(e.AdResult)) + " " +
                         e.SourceId);
    }};
};
