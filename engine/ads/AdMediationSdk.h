#pragma once
// The ad-mediation SDK as the game's ad service sees it: an SDK key, consent flags, one
// interstitial and one rewarded unit with load, is-ready and show, and the notifications a
// mediation SDK sends. Phones have the vendor's SDK behind it; desktop builds the local ad network
// (LocalAdNetwork), tests a scripted double.
//
// Every notification arrives on the main thread, in the frame the SDK decides, never inside the
// call that caused it. A watched rewarded ad notifies received-reward (normally before hidden,
// when the player has earned it) and hidden when it is closed; a show that cannot go on
// notifies display-failed instead. Real SDKs are known to misbehave (the reward twice, after
// the close or never; hidden without a show), so callers guard against that themselves.
#include "engine/core/Enum.h"

#include <functional>
#include <string>

namespace engine {

enum class AdFormat { Interstitial, Rewarded };
GF_ENUM_NAMES(AdFormat, Interstitial, Rewarded)

struct AdInfo {
    std::string adUnitId;
    std::string placement;
    std::string networkName;
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct SdkConfiguration {
    std::string countryCode;
};

class AdMediationSdk {
public:
    using InitializedCallback = std::function<void(const SdkConfiguration&)>;
    using LoadFailedCallback = std::function<void(const std::string& adUnitId, const AdErrorInfo&)>;
    using HiddenCallback = std::function<void(const std::string& adUnitId, const AdInfo&)>;
    using DisplayFailedCallback = std::function<void(const std::string& adUnitId, const AdErrorInfo&, const AdInfo&)>;
    using RewardCallback = std::function<void(const std::string& adUnitId, const AdReward&, const AdInfo&)>;

    virtual ~AdMediationSdk() = default;

    // The SDK the game talks to, if any (set by the app, or by a test).
    static AdMediationSdk* Current();
    static void SetCurrent(AdMediationSdk* sdk);

    // Called once initialisation has completed (again after each further Initialize).
    virtual void SubscribeInitialized(InitializedCallback callback) = 0;
    // Must precede Initialize.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    // Completes later, through the initialized notification.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SubscribeLoadFailed(AdFormat format, LoadFailedCallback callback) = 0;
    virtual void SubscribeHidden(AdFormat format, HiddenCallback callback) = 0;
    virtual void SubscribeDisplayFailed(AdFormat format, DisplayFailedCallback callback) = 0;
    // Rewarded ads only.
    virtual void SubscribeReceivedReward(RewardCallback callback) = 0;

    // Starts one load of the unit; the result is known through IsReady or load-failed.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    // Shows the loaded ad of the unit; its end comes through the notifications.
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // A full-screen list of the units and their states, for developers.
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace engine
