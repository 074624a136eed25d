#pragma once
// How the local ad network behaves: the SDK key it answers to, its ad units, how long loads take
// and how often they fill, how long an ad runs before it can be closed, and which of the faults
// real ad SDKs are known for it plays.
//   { "type": "LocalAdNetworkSettings",
//     "fields": { "sdkKey": "...", "units": [ { "id": "6a1f0c3e9b2d4001", "format": "Interstitial" } ],
//                 "loadSeconds": 1.5, "fillRate": 0.8, "fault": "None" } }
#include "engine/ads/AdMediationSdk.h"
#include "engine/core/DataAsset.h"

#include <string>
#include <vector>

namespace engine {

// Faults of real ad SDKs the network can play, for testing the game against them.
enum class LocalAdFault {
    None,
    RewardTwice,       // the reward notification comes twice
    RewardAfterClose,  // the reward notification comes after the close
    RewardNever,       // a watched rewarded ad never notifies its reward
    CloseWithoutShow,  // a show is answered by hidden, and nothing is shown
    DisplayFails,      // a show fails to display
};
GF_ENUM_NAMES(LocalAdFault, None, RewardTwice, RewardAfterClose, RewardNever, CloseWithoutShow, DisplayFails)

struct LocalAdUnit {
    static void DeclareFields(Fields<LocalAdUnit>& f) { f("id", &LocalAdUnit::id)("format", &LocalAdUnit::format); }
    std::string id;
    AdFormat format = AdFormat::Interstitial;
};

class LocalAdNetworkSettings : public DataAsset {
    GF_TYPE(LocalAdNetworkSettings, DataAsset)
public:
    static void DeclareFields(Fields<LocalAdNetworkSettings>& f) {
        f("sdkKey", &LocalAdNetworkSettings::sdkKey)("units", &LocalAdNetworkSettings::units)
         ("initSeconds", &LocalAdNetworkSettings::initSeconds)("loadSeconds", &LocalAdNetworkSettings::loadSeconds)
         ("fillRate", &LocalAdNetworkSettings::fillRate)("interstitialSeconds", &LocalAdNetworkSettings::interstitialSeconds)
         ("rewardedSeconds", &LocalAdNetworkSettings::rewardedSeconds)("fault", &LocalAdNetworkSettings::fault);
    }

    // Initialisation with any other key never completes, as with a real SDK given a wrong key.
    std::string sdkKey;
    std::vector<LocalAdUnit> units;
    // Real seconds from Initialize to the initialized notification.
    float initSeconds = 0.5f;
    // Real seconds one load takes, filled or not.
    float loadSeconds = 1.0f;
    // Share of loads that fill (0 to 1); the others notify load-failed.
    float fillRate = 0.9f;
    // Real seconds an ad runs before it can be closed; a rewarded ad pays when they are over (at
    // once for 0).
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 15.0f;
    LocalAdFault fault = LocalAdFault::None;

    // The longest initialisation or load, and the longest countdown of an ad, in seconds.
    static constexpr float kMostSetUpSeconds = 60.0f;
    static constexpr float kMostAdSeconds = 120.0f;

    // Rejects times outside 0..kMostSetUpSeconds (initialisation, loads) and 0..kMostAdSeconds
    // (countdowns), a fill rate outside 0..1 and two units with one id.
    void Validate(LoadContext& context) const override;
};

}  // namespace engine
