/*
 * Answers ad requests through the mediation SDK. Awake reads the keys, starts the SDK and then
 * listens to the game's events; the SDK's initialised notification subscribes both formats and
 * loads their first ads. A request runs from OnAdRequested to ShowAd, which answers at once or
 * marks the format's Showing and hands over to the SDK, whose notifications end the ad later.
 * Those answers carry currentSourceId, and Finish sends each one out.
 */
#include "game/ads/AppLovinAds.h"

#include "engine/core/Log.h"
#include "engine/platform/AppPlatform.h"
#include "game/analytics/KeyManager.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/GameState.h"
#include "game/persistence/PolicyAcceptedSavable.h"

#include <algorithm>
#include <cctype>

using engine::AdFormat;

namespace {

// Whatever is not Rewarded counts as interstitial, here and in the two functions below.
AdFormat FormatOf(AdType type) { return type == AdType::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial; }
AdType TypeOf(AdFormat format) { return format == AdFormat::Rewarded ? AdType::Rewarded : AdType::Interstitial; }
const char* NameOf(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

// The key's text if it can be used. Otherwise "" after one warning that says what is off: none
// for a key the asset could not read (its loader has reported it).
template <class Key>
std::string Usable(const Key& key, bool (*shaped)(const std::string&), const char* what, const char* off) {
    // Key() unscrambles the text anew on each call, so it is read once and the checks below share
    // that copy.
    const std::string text = key.Key();
    if (key.unreadable) return "";
    if (text.empty()) {
        engine::Log::Warning("[AppLovinAds] the KeyManager asset has no {}; {} count as watched without being shown", what, off);
        return "";
    }
    if (shaped(text)) return text;
    // Only the length is logged, which keeps the key's text out of the log: a 15-character unit id
    // reports "15 characters".
    engine::Log::Warning("[AppLovinAds] the {} in the KeyManager asset is malformed ({} characters); {} count as watched "
                         "without being shown", what, text.size(), off);
    return "";
}

}  // namespace

bool AppLovinAds::IsSdkKeyShaped(const std::string& key) {
    // The unsigned char matters: std::isalnum is undefined for a negative char. The length test
    // also turns away an empty key, for which std::all_of alone would be true.
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_';
           });
}

bool AppLovinAds::IsAdUnitIdShaped(const std::string& id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

void AppLovinAds::Awake() {
    // Keys come first: Initialize does nothing while sdkKey_ is empty.
    ReadKeys();
    Initialize();
    Ostra::Event<AdRequested>::AddListener({this, &AppLovinAds::OnAdRequested});
    Ostra::Event<NoAdsActivated>::AddListener({this, &AppLovinAds::OnNoAdsActivated});
    Ostra::Event<PolicyAccepted>::AddListener({this, &AppLovinAds::OnPolicyAccepted});
}

void AppLovinAds::OnDestroy() {
    // The object and method pairs must match those added in Awake, or an event would still call
    // the destroyed component.
    Ostra::Event<AdRequested>::RemoveListener({this, &AppLovinAds::OnAdRequested});
    Ostra::Event<NoAdsActivated>::RemoveListener({this, &AppLovinAds::OnNoAdsActivated});
    Ostra::Event<PolicyAccepted>::RemoveListener({this, &AppLovinAds::OnPolicyAccepted});
}

void AppLovinAds::ReadKeys() {
    const std::shared_ptr<KeyManager> keys = KeyManager::Instance();
    // Without the asset sdkKey_ stays empty, so the SDK is never started and OnAdRequested answers
    // real requests with Watched.
    if (!keys) {
        engine::Log::Warning("[AppLovinAds] no KeyManager asset among the game's assets; ads are off");
        return;
    }
    sdkKey_ = Usable(keys->AppLovinSDK(), IsSdkKeyShaped, "SDK key", "all ads");
    // Without an SDK the units do not matter: one warning is enough.
    if (sdkKey_.empty()) return;
    // Off a phone the per-platform pairs read empty: the local ad network's own units serve there.
    if (engine::AppPlatform::IsMobile()) {
        interstitialUnit_ = Usable(keys->AppLovinInterstitial(), IsAdUnitIdShaped, "interstitial ad unit id", "interstitials");
        rewardedUnit_ = Usable(keys->AppLovinRewarded(), IsAdUnitIdShaped, "rewarded ad unit id", "rewarded ads");
    } else {
        interstitialUnit_ = Usable(keys->LocalInterstitial(), IsAdUnitIdShaped, "interstitial ad unit id", "interstitials");
        rewardedUnit_ = Usable(keys->LocalRewarded(), IsAdUnitIdShaped, "rewarded ad unit id", "rewarded ads");
    }
}

void AppLovinAds::Initialize() {
    if (sdkKey_.empty()) return;
    sdk_ = engine::AdMediationSdk::Current();
    if (!sdk_) {
        // A run without an ad network (the level tools): requests are answered NoConnection.
        engine::Log::Debug("[AppLovinAds] ads are configured but this run has no ad SDK");
        return;
    }
    engine::Ref<AppLovinAds> self(this);
    // Subscribed before sdk_->Initialize(), so that a notification sent during that call is not
    // missed. OnDestroy leaves the SDK subscriptions in place; the callbacks therefore hold a Ref
    // and do nothing once Get() gives null.
    sdk_->SubscribeInitialized([self](const engine::SdkConfiguration&) {
        if (AppLovinAds* ads = self.Get()) ads->OnSdkInitialized();
    });
    sdk_->SetSdkKey(sdkKey_);
    // Consent stored in an earlier run is passed before the SDK starts; consent given later
    // arrives through OnPolicyAccepted.
    if (GameState::Default().Get<PolicyAcceptedSavable>()->Value()) PassConsent();
    sdk_->Initialize();
}

void AppLovinAds::PassConsent() {
    // The policy can be accepted in a run without a key or an SDK, and then there is nobody to
    // tell.
    if (sdkKey_.empty() || !sdk_) return;
    sdk_->SetHasUserConsent(true);
    sdk_->SetIsAgeRestrictedUser(false);
    sdk_->SetDoNotSell(false);
}

void AppLovinAds::OnSdkInitialized() {
    // The SDK may report initialisation more than once; one set of subscriptions answers once.
    if (adsSetUp_) return;
    adsSetUp_ = true;
    SetUpInterstitials();
    SetUpRewarded();
}

void AppLovinAds::SetUpInterstitials() {
    engine::Ref<AppLovinAds> self(this);
    sdk_->SubscribeLoadFailed(AdFormat::Interstitial, [self](const std::string&, const engine::AdErrorInfo&) {
        if (AppLovinAds* ads = self.Get()) ads->OnLoadFailed(AdFormat::Interstitial);
    });
    sdk_->SubscribeHidden(AdFormat::Interstitial, [self](const std::string&, const engine::AdInfo&) {
        if (AppLovinAds* ads = self.Get()) ads->OnHidden(AdFormat::Interstitial);
    });
    sdk_->SubscribeDisplayFailed(AdFormat::Interstitial,
                                 [self](const std::string&, const engine::AdErrorInfo&, const engine::AdInfo&) {
                                     if (AppLovinAds* ads = self.Get()) ads->OnDisplayFailed(AdFormat::Interstitial);
                                 });
    // The first load comes after the subscriptions, so that its failure reaches OnLoadFailed,
    // which asks again.
    LoadAd(AdFormat::Interstitial);
}

void AppLovinAds::SetUpRewarded() {
    engine::Ref<AppLovinAds> self(this);
    sdk_->SubscribeLoadFailed(AdFormat::Rewarded, [self](const std::string&, const engine::AdErrorInfo&) {
        if (AppLovinAds* ads = self.Get()) ads->OnLoadFailed(AdFormat::Rewarded);
    });
    sdk_->SubscribeHidden(AdFormat::Rewarded, [self](const std::string&, const engine::AdInfo&) {
        if (AppLovinAds* ads = self.Get()) ads->OnHidden(AdFormat::Rewarded);
    });
    sdk_->SubscribeReceivedReward([self](const std::string&, const engine::AdReward&, const engine::AdInfo&) {
        if (AppLovinAds* ads = self.Get()) ads->OnReceivedReward();
    });
    sdk_->SubscribeDisplayFailed(AdFormat::Rewarded,
                                 [self](const std::string&, const engine::AdErrorInfo&, const engine::AdInfo&) {
                                     if (AppLovinAds* ads = self.Get()) ads->OnDisplayFailed(AdFormat::Rewarded);
                                 });
    LoadAd(AdFormat::Rewarded);
}

const std::string& AppLovinAds::UnitOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedUnit_ : interstitialUnit_;
}

void AppLovinAds::LoadAd(AdFormat format) {
    // A format without a unit id is never loaded; ShowAd answers its requests with Watched.
    if (!UnitOf(format).empty()) sdk_->Load(format, UnitOf(format));
}

void AppLovinAds::OnLoadFailed(AdFormat format) { LoadAd(format); }

void AppLovinAds::OnHidden(AdFormat format) {
    Showing& showing = ShowingOf(format);
    if (!showing.onScreen) {
        engine::Log::Warning("[AppLovinAds] the SDK closed a {} ad that was not on screen; ignored", NameOf(format));
        return;
    }
    // The state is settled before Finish, because a listener may request the next ad from inside
    // the event and ShowAd would then overwrite this Showing. For a rewarded ad closed early,
    // onScreen turns false and closedUnrewarded true, which lets one late reward through.
    showing.onScreen = false;
    showing.closedUnrewarded = !showing.rewarded;
    // An interstitial counts as watched once closed. A rewarded ad gets Skipped here even after
    // its reward, since Watched comes only from OnReceivedReward.
    Finish(TypeOf(format), format == AdFormat::Rewarded ? AdResult::Skipped : AdResult::Watched, currentSourceId);
    LoadAd(format);
}

void AppLovinAds::OnDisplayFailed(AdFormat format) {
    Showing& showing = ShowingOf(format);
    if (!showing.onScreen) return;
    // Clearing all the flags also means that a reward arriving after the failure is dropped.
    showing = {};
    Finish(TypeOf(format), AdResult::NotReady, currentSourceId);
    LoadAd(format);
}

void AppLovinAds::OnReceivedReward() {
    Showing& showing = rewarded_;
    // A reward counts for an ad still on screen and not yet rewarded, or for one closed without a
    // reward. Example: after close then reward, rewarded is true and closedUnrewarded false, so a
    // further reward meets neither condition.
    const bool counts = (showing.onScreen && !showing.rewarded) || showing.closedUnrewarded;
    if (!counts) {
        engine::Log::Warning("[AppLovinAds] the SDK sent a reward for no rewarded ad on screen, or a second one; ignored");
        return;
    }
    showing.rewarded = true;
    showing.closedUnrewarded = false;
    Finish(AdType::Rewarded, AdResult::Watched, currentSourceId);
    LoadAd(AdFormat::Rewarded);
}

void AppLovinAds::OnAdRequested(const AdRequested& e) {
    // With this setting on, the component neither shows an ad nor sends an answer.
    if (GameSettings::Default().Get<FakeAdsSavable>()->Value()) return;
    // A player without ads still gets Watched, so whatever waits on the ad goes on. Requests with
    // IgnoreNoAds pass on to the SDK.
    if (noAds && !e.IgnoreNoAds) {
        Finish(e.AdType, AdResult::Watched, e.SourceId);
        return;
    }
    if (sdk_ && sdk_->IsInitialized()) {
        currentSourceId = e.SourceId;
        ShowAd(e.AdType);
        return;
    }
    // The condition groups as (noAds || no key) ? Watched : NoConnection. So NoConnection is left
    // for a game that has a key but whose SDK is absent or not yet initialised.
    Finish(e.AdType, noAds || sdkKey_.empty() ? AdResult::Watched : AdResult::NoConnection, e.SourceId);
}

void AppLovinAds::ShowAd(AdType type) {
    const AdFormat format = FormatOf(type);
    const std::string& unit = UnitOf(format);
    if (unit.empty()) {
        Finish(type, AdResult::Watched, currentSourceId);
        return;
    }
    if (!sdk_->IsReady(format, unit)) {
        Finish(type, AdResult::NotReady, currentSourceId);
        return;
    }
    // Sent only after both checks, so a request answered above never announces a start.
    AdStarted{}.Invoke();
    // Set before Show, so that a notification sent during that call finds the ad on screen. The
    // assignment also clears the reward flags of the format's previous ad.
    ShowingOf(format) = {.onScreen = true};
    sdk_->Show(format, unit, currentSourceId);
}

// Affects later requests only; an ad already on screen still ends through its notifications.
void AppLovinAds::OnNoAdsActivated(const NoAdsActivated&) { noAds = true; }

void AppLovinAds::OnPolicyAccepted(const PolicyAccepted&) { PassConsent(); }

void AppLovinAds::Finish(AdType type, AdResult result, const std::string& sourceId) {
    AdFinished{type, result, sourceId}.Invoke();
}
