#pragma once
// The ad network of desktop builds, standing in for the mediation SDK of a phone: it starts with
// the SDK key it is configured for, loads ads that take a while and sometimes do not fill, and
// shows them as a full-screen overlay with a countdown and a close button that the pointer or
// the back key use once the countdown is over. While the overlay is up the game gets no input.
// A rewarded ad notifies its reward when the countdown ends, then hidden when it is closed.
// It can play the faults real SDKs are known for (LocalAdNetworkSettings::fault).
//
//   auto& ads = runtime.AddSystem<engine::LocalAdNetwork>(settings);  // after the InputSystem
//   // AdMediationSdk::Current() is now this network
//
// Its times are real time; everything it notifies happens in the Input phase of a later frame
// than the call that caused it.
#include "engine/ads/AdMediationSdk.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/LocalAdNetworkSettings.h"
#include "engine/ads/MediationDebugger.h"
#include "engine/core/Runtime.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {

class LocalAdNetwork : public System, public AdMediationSdk {
public:
    // Without settings the network knows no key and no unit.
    explicit LocalAdNetwork(std::shared_ptr<const LocalAdNetworkSettings> settings);
    ~LocalAdNetwork() override;

    void OnPhase(FramePhase phase) override;

    void SubscribeInitialized(InitializedCallback callback) override { initialized_.push_back(std::move(callback)); }
    void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized_; }

    void SubscribeLoadFailed(AdFormat format, LoadFailedCallback callback) override;
    void SubscribeHidden(AdFormat format, HiddenCallback callback) override;
    void SubscribeDisplayFailed(AdFormat format, DisplayFailedCallback callback) override;
    void SubscribeReceivedReward(RewardCallback callback) override { rewarded_.push_back(std::move(callback)); }

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void ShowMediationDebugger() override;

    const AdOverlay& Overlay() const { return overlay_; }
    const MediationDebugger& Debugger() const { return debugger_; }
    // The consent flags last set; none before the game passed them.
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }
    std::optional<bool> IsAgeRestrictedUser() const { return ageRestricted_; }
    std::optional<bool> DoNotSell() const { return doNotSell_; }

private:
    struct Unit {
        LocalAdUnit spec;
        bool loaded = false;
        std::optional<float> loadLeft;  // seconds until the running load ends
        bool lastLoadFailed = false;
    };
    struct Later {
        float secondsLeft;
        std::function<void()> notify;
    };
    template <class F> struct PerFormat {
        std::vector<F> interstitial, rewarded;
        std::vector<F>& operator[](AdFormat format) { return format == AdFormat::Rewarded ? rewarded : interstitial; }
    };

    void RunDue(float seconds);
    void AdvanceInitialisation(float seconds);
    void AdvanceLoads(float seconds);
    void AdvanceOverlay(float seconds);
    void AdvanceDebugger();
    void UpdateInputLayer();
    void CloseAd();
    void NotifyReward();
    void NotifyHidden(AdFormat format, const AdInfo& info);
    void NotifyLoadFailed(AdFormat format, const std::string& adUnitId, AdErrorInfo error);
    void NotifyDisplayFailed(AdFormat format, const std::string& adUnitId, const std::string& placement, AdErrorInfo error);
    void After(float seconds, std::function<void()> notify) { later_.push_back({seconds, std::move(notify)}); }
    Unit* Find(const std::string& adUnitId);
    const Unit* Find(const std::string& adUnitId) const;
    // One warning per unit id and problem.
    void WarnOnce(const std::string& adUnitId, const std::string& problem);
    std::string SdkState() const;

    std::shared_ptr<const LocalAdNetworkSettings> settings_;
    std::vector<Unit> units_;
    // Fills are drawn from a generator of the network's own, seeded once at start from the game's:
    // loads finish in real time (also while the app is in the background), and drawing from the
    // game's generator at those moments would change what the game draws next.
    std::minstd_rand fills_;
    std::string sdkKey_;
    std::optional<bool> hasUserConsent_, ageRestricted_, doNotSell_;
    std::optional<float> initLeft_;
    bool isInitialized_ = false;
    bool keyRejected_ = false;
    std::vector<InitializedCallback> initialized_;
    PerFormat<LoadFailedCallback> loadFailed_;
    PerFormat<HiddenCallback> hidden_;
    PerFormat<DisplayFailedCallback> displayFailed_;
    std::vector<RewardCallback> rewarded_;
    std::vector<Later> later_;
    std::set<std::string> warned_;

    AdOverlay overlay_;
    MediationDebugger debugger_;
    bool rewardEarned_ = false;     // the shown rewarded ad's countdown ended
    bool inputLayerSet_ = false;
    // What the pointer and the back key did this frame while the input layer was up.
    std::optional<glm::vec2> press_;
    bool back_ = false;
};

}  // namespace engine
