#pragma once
// The one component that shows full-screen ads. It starts the ad-mediation SDK with the keys of
// the KeyManager asset, passes the player's consent, keeps one interstitial and one rewarded ad
// loaded, and answers every AdRequested with AdFinished: at once when nothing can be shown, or
// from the SDK's notifications when a shown ad ends. Requesters match answers by source id.
//
// A rewarded ad watched to the end is answered twice for the same source id, Watched (reward)
// and Skipped (close), in the order the SDK reports them. Beyond that, whatever the SDK does,
// one shown ad gives at most one Watched and exactly one end: a second reward, a reward or close
// for an ad that is not on screen are dropped (with a warning), a reward that comes after the
// close still counts once, and a failure to display ends the ad with NotReady, so that sound is
// unmuted and no screen waits.
#include "engine/ads/AdMediationSdk.h"
#include "engine/core/Component.h"
#include "game/events/AdEvents.h"
#include "game/events/PanelEvents.h"

#include <string>

class AppLovinAds : public engine::Component {
    GF_TYPE(AppLovinAds, engine::Component)
public:
    static constexpr bool NO_ADS_ABSOLUTE = false;

    void Awake() override;
    void OnDestroy() override;

    // The source id of the last request handed to the SDK; every answer from a notification carries it.
    const std::string& CurrentSourceId() const { return currentSourceId; }
    bool NoAds() const { return noAds; }

    // An SDK key: 86 letters, digits, '-' or '_'. An ad unit id: 16 hex digits.
    static bool IsSdkKeyShaped(const std::string& key);
    static bool IsAdUnitIdShaped(const std::string& id);

private:
    // What the SDK has said about the one ad of a format that was last shown.
    struct Showing {
        bool onScreen = false;    // shown, not yet hidden or failed
        bool rewarded = false;    // the reward of this ad has been answered
        bool closedUnrewarded = false;  // hidden before any reward: a late reward still counts once
    };

    void ReadKeys();
    void Initialize();
    void PassConsent();
    void OnSdkInitialized();
    void SetUpInterstitials();
    void SetUpRewarded();
    void LoadAd(engine::AdFormat format);
    void ShowAd(AdType type);

    void OnLoadFailed(engine::AdFormat format);
    void OnHidden(engine::AdFormat format);
    void OnDisplayFailed(engine::AdFormat format);
    void OnReceivedReward();

    void OnAdRequested(const AdRequested& e);
    void OnNoAdsActivated(const NoAdsActivated& e);
    void OnPolicyAccepted(const PolicyAccepted& e);

    static void Finish(AdType type, AdResult result, const std::string& sourceId);
    const std::string& UnitOf(engine::AdFormat format) const;
    Showing& ShowingOf(engine::AdFormat format) { return format == engine::AdFormat::Rewarded ? rewarded_ : interstitial_; }

    std::string currentSourceId;
    bool noAds = false;

    engine::AdMediationSdk* sdk_ = nullptr;
    std::string sdkKey_;
    std::string interstitialUnit_;
    std::string rewardedUnit_;
    bool adsSetUp_ = false;
    Showing interstitial_;
    Showing rewarded_;
};
