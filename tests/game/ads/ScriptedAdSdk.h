/*
 * Lets a test decide when the SDK comes up and what it reports. Calls from the ad service go into
 * one list of texts in the order they arrive, and the callbacks it subscribes are kept, by format
 * where the SDK tells formats apart. FinishInitialising and the Send methods run those callbacks
 * before they return, so the answers can be checked right after. Nothing follows by itself: Load
 * makes no ad ready and Show leads to no close.
 */
#pragma once
// The mediation SDK of a phone, which cannot exist here: a double that records every call the
// game makes and sends the notifications a test scripts, in the order the test chooses.
#include "engine/ads/AdMediationSdk.h"

#include <map>
#include <string>
#include <vector>

class ScriptedAdSdk : public engine::AdMediationSdk {
public:
    using Format = engine::AdFormat;

    // Every call, e.g. "SetSdkKey", "SetHasUserConsent(true)", "Load(Rewarded)", "Show(Rewarded, Revive)".
    std::vector<std::string> calls;
    // Set by the test. A format without an entry counts as not loaded.
    std::map<Format, bool> ready;

    // Callbacks are added and not replaced, so a service that subscribed twice would be called
    // twice.
    void SubscribeInitialized(InitializedCallback c) override { initialized_.push_back(std::move(c)); }
    // Only the name of the call is recorded, so a test cannot check the key through calls.
    void SetSdkKey(const std::string&) override { calls.push_back("SetSdkKey"); }
    void SetHasUserConsent(bool v) override { calls.push_back(Flag("SetHasUserConsent", v)); }
    void SetIsAgeRestrictedUser(bool v) override { calls.push_back(Flag("SetIsAgeRestrictedUser", v)); }
    void SetDoNotSell(bool v) override { calls.push_back(Flag("SetDoNotSell", v)); }
    void Initialize() override { calls.push_back("Initialize"); }
    bool IsInitialized() const override { return isInitialized_; }
    void SubscribeLoadFailed(Format f, LoadFailedCallback c) override { loadFailed_[f].push_back(std::move(c)); }
    void SubscribeHidden(Format f, HiddenCallback c) override { hidden_[f].push_back(std::move(c)); }
    void SubscribeDisplayFailed(Format f, DisplayFailedCallback c) override { displayFailed_[f].push_back(std::move(c)); }
    void SubscribeReceivedReward(RewardCallback c) override { reward_.push_back(std::move(c)); }
    void Load(Format f, const std::string&) override { calls.push_back("Load(" + Name(f) + ")"); }
    // at() throws for a missing entry, so count() is asked first.
    bool IsReady(Format f, const std::string&) const override { return ready.count(f) && ready.at(f); }
    void Show(Format f, const std::string&, const std::string& placement) override {
        calls.push_back("Show(" + Name(f) + ", " + placement + ")");
        // A shown ad is used up; another show needs the test to set the flag again.
        ready[f] = false;
    }
    void ShowMediationDebugger() override { calls.push_back("ShowMediationDebugger"); }

    // Notifications, as the SDK would send them.
    void FinishInitialising() {
        // Set before the callbacks run, so that one asking IsInitialized gets true.
        isInitialized_ = true;
        for (auto& c : initialized_) c({});
    }
    void SendReward() {
        for (auto& c : reward_) c("unit", {"coins", 1}, {});
    }
    void SendHidden(Format f) {
        // For a format nobody subscribed to, the lookup makes an empty list and nothing is called.
        for (auto& c : hidden_[f]) c("unit", {});
    }
    void SendDisplayFailed(Format f) {
        for (auto& c : displayFailed_[f]) c("unit", {-23, "failed"}, {});
    }
    void SendLoadFailed(Format f) {
        for (auto& c : loadFailed_[f]) c("unit", {204, "no fill"});
    }

    size_t Count(const std::string& call) const {
        size_t n = 0;
        // Matches the whole text, so "Load" alone does not count "Load(Rewarded)".
        for (const auto& c : calls) n += c == call;
        return n;
    }

private:
    static std::string Flag(const char* name, bool v) { return std::string(name) + (v ? "(true)" : "(false)"); }
    static std::string Name(Format f) { return f == Format::Rewarded ? "Rewarded" : "Interstitial"; }

    bool isInitialized_ = false;
    std::vector<InitializedCallback> initialized_;
    std::map<Format, std::vector<LoadFailedCallback>> loadFailed_;
    std::map<Format, std::vector<HiddenCallback>> hidden_;
    std::map<Format, std::vector<DisplayFailedCallback>> displayFailed_;
    std::vector<RewardCallback> reward_;
};
