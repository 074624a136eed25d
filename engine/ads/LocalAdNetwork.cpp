/*
 * Plays the part of an ad-mediation SDK inside the process, with timers instead of a network.
 * Requests such as Initialize, Load and Show only check, set state or queue a notification;
 * OnPhase then moves everything on once a frame, in the Input phase, and calls the listeners from
 * there. A caller sets the key, initialises, loads a unit, waits for IsReady and shows it, which
 * uses the loaded ad up. While the ad or the debugger is open, a modal input layer records presses
 * and the back key in press_ and back_ for the next OnPhase, and the world is held.
 */
#include "engine/ads/LocalAdNetwork.h"

#include "engine/ads/OverlayCloseButton.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kNetworkName = "LocalAdNetwork";
// Error codes as a mediation SDK gives them.
constexpr int kNoFill = 204;
constexpr int kNotInitialised = -5601;
constexpr int kUnknownUnit = -5602;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -23;

const char* NameOf(AdFormat format) { return format == AdFormat::Rewarded ? "Rewarded" : "Interstitial"; }

}  // namespace

// Null settings are replaced by default ones, so settings_ can be read without a check. Each
// configured unit is copied into a Unit that carries its own load state.
LocalAdNetwork::LocalAdNetwork(std::shared_ptr<const LocalAdNetworkSettings> settings)
    : settings_(settings ? std::move(settings) : std::make_shared<const LocalAdNetworkSettings>()),
      fills_(static_cast<uint32_t>(Random::Range(1, INT32_MAX))) {
    for (const LocalAdUnit& configured : settings_->units) {
        Unit unit;
        unit.config = configured;
        units_.push_back(unit);
    }
    AdMediationSdk::SetCurrent(this);
}

LocalAdNetwork::~LocalAdNetwork() {
    // The modal layer's function captures this, so it must be gone before the object is; the hold
    // on the world is released with it.
    if (inputLayerSet_) {
        Input::SetModalLayer(nullptr);
        if (Runtime* runtime = Runtime::Current()) runtime->HoldWorld(this, false);
    }
    // Another SDK may have been set since; that one stays.
    if (AdMediationSdk::Current() == this) AdMediationSdk::SetCurrent(nullptr);
}

void LocalAdNetwork::Initialize() {
    if (isInitialized_) {
        // A real SDK reports the finished initialisation again.
        After(0, [this] {
            // The loop runs over a copy, as do those of the Notify methods: a listener that
            // subscribes another would otherwise change the vector being walked.
            for (const auto& callback : std::vector(initialized_)) callback(SdkConfiguration{"local"});
        });
        return;
    }
    // An empty key is refused even when the settings hold an empty one too.
    if (sdkKey_ != settings_->sdkKey || sdkKey_.empty()) {
        if (!keyRejected_)
            Log::Warning("[LocalAdNetwork] the SDK key is not this network's ({}); it never starts, so ads cannot be shown",
                         settings_->AssetPath().empty() ? "no network settings" : settings_->AssetPath());
        keyRejected_ = true;
        return;
    }
    // Tests whether a countdown exists, not whether it is zero: a second Initialize while one runs
    // does not start it again.
    if (!initLeft_) initLeft_ = settings_->initSeconds;
}

void LocalAdNetwork::SubscribeLoadFailed(AdFormat format, LoadFailedCallback callback) {
    loadFailed_[format].push_back(std::move(callback));
}
void LocalAdNetwork::SubscribeHidden(AdFormat format, HiddenCallback callback) { hidden_[format].push_back(std::move(callback)); }
void LocalAdNetwork::SubscribeDisplayFailed(AdFormat format, DisplayFailedCallback callback) {
    displayFailed_[format].push_back(std::move(callback));
}

LocalAdNetwork::Unit* LocalAdNetwork::Find(const std::string& adUnitId) {
    // Should two units share an id, the first one configured is found.
    for (Unit& unit : units_)
        if (unit.config.id == adUnitId) return &unit;
    return nullptr;
}

const LocalAdNetwork::Unit* LocalAdNetwork::Find(const std::string& adUnitId) const {
    return const_cast<LocalAdNetwork*>(this)->Find(adUnitId);
}

void LocalAdNetwork::WarnOnce(const std::string& adUnitId, const std::string& problem) {
    // The key joins unit and problem, so a caller that retries for ever logs one line, yet a
    // different problem of the same unit is still reported.
    if (warned_.insert(adUnitId + problem).second) Log::Warning("[LocalAdNetwork] ad unit {} {}", adUnitId, problem);
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    // Failures still take a load's time, as over a network: a caller that reloads at once does not spin.
    const auto failLater = [&](AdErrorInfo error) {
        // The inner function holds its own copies of the id and the error, as the caller's string
        // may be gone by the time it runs.
        After(settings_->loadSeconds, [this, format, adUnitId, error] { NotifyLoadFailed(format, adUnitId, error); });
    };
    if (!isInitialized_) return failLater({kNotInitialised, "the SDK is not initialised"});
    Unit* unit = Find(adUnitId);
    if (!unit) {
        WarnOnce(adUnitId, "is not one of this network's units; it never loads");
        return failLater({kUnknownUnit, "no such ad unit"});
    }
    if (unit->config.format != format) {
        WarnOnce(adUnitId, std::string("is a ") + NameOf(unit->config.format) + " unit, asked for as " + NameOf(format) +
                               "; it never loads");
        return failLater({kUnknownUnit, "wrong ad format for this unit"});
    }
    // Such a repeated request is dropped without any notification of its own.
    if (unit->loaded || unit->loadLeft) return;  // one ad at a time, as a real SDK
    unit->loadLeft = settings_->loadSeconds;
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    const Unit* unit = Find(adUnitId);
    // An unknown id or the wrong format gives false, like a unit that is still loading.
    return isInitialized_ && unit && unit->config.format == format && unit->loaded;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    const auto failLater = [&](AdErrorInfo error) {
        After(0, [this, format, adUnitId, placement, error] { NotifyDisplayFailed(format, adUnitId, placement, error); });
    };
    if (!IsReady(format, adUnitId)) return failLater({kNotReady, "no ad is loaded for this unit"});
    if (overlay_.IsOpen()) return failLater({kDisplayFailed, "another ad is on screen"});
    // IsReady has just found the unit, so Find is not null here. The ad is used up before the
    // fault is looked at, so a display that fails costs it as well and the unit must be loaded
    // again.
    Find(adUnitId)->loaded = false;
    switch (settings_->fault) {
        case LocalAdFault::CloseWithoutShow:
            // The overlay is not opened: the caller hears hidden for an ad that was never on
            // screen, and no reward.
            After(0, [this, format, adUnitId, placement] { NotifyHidden(format, {adUnitId, placement, kNetworkName}); });
            return;
        case LocalAdFault::DisplayFails: return failLater({kDisplayFailed, "the ad could not be displayed"});
        default: break;
    }
    // Clears what the previous ad earned, so that closing this one early in its life cannot count
    // as a reward.
    rewardEarned_ = false;
    overlay_.Open(format, adUnitId, placement,
                  format == AdFormat::Rewarded ? settings_->rewardedSeconds : settings_->interstitialSeconds);
    UpdateInputLayer();
}

void LocalAdNetwork::ShowMediationDebugger() {
    debugger_.Open();
    UpdateInputLayer();
}

void LocalAdNetwork::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // Unscaled time, so that ads go on whatever the game's time scale is.
    const float seconds = Time::UnscaledDeltaTime();
    RunDue(seconds);
    // Runs before the loads, so a listener that loads a unit as soon as it hears of the
    // initialisation has that load counted from this same frame.
    AdvanceInitialisation(seconds);
    AdvanceLoads(seconds);
    // Must precede the ad's step: it clears the press and back key it takes, or one back key would
    // close both debugger and ad.
    AdvanceDebugger();
    // The ad's countdown stands still while the app is in the background, as the game does.
    const Runtime* runtime = Runtime::Current();
    AdvanceOverlay(runtime && runtime->ApplicationPaused() ? 0.0f : seconds);
    // A press that hit nothing is dropped, or it could close the ad frames later, when the
    // countdown is over.
    press_.reset();
    back_ = false;
    UpdateInputLayer();
}

// Those due in one frame run in their order in the list, not by due time: with 0.02 s and then
// 0.01 s left, a step of 0.05 s runs the 0.02 s one first.
void LocalAdNetwork::RunDue(float seconds) {
    std::vector<Later> due;
    for (Later& later : later_) later.secondsLeft -= seconds;
    // Due ones leave the list before they run: a notification's listener may ask for more.
    const auto firstLater = std::stable_partition(later_.begin(), later_.end(), [](const Later& l) { return l.secondsLeft <= 0; });
    due.assign(std::make_move_iterator(later_.begin()), std::make_move_iterator(firstLater));
    later_.erase(later_.begin(), firstLater);
    for (Later& later : due) later.notify();
}

void LocalAdNetwork::AdvanceInitialisation(float seconds) {
    if (!initLeft_) return;
    *initLeft_ -= seconds;
    if (*initLeft_ > 0) return;
    // State is settled before the listeners run, so one that calls Load at once finds the SDK
    // initialised.
    initLeft_.reset();
    isInitialized_ = true;
    for (const auto& callback : std::vector(initialized_)) callback(SdkConfiguration{"local"});
}

void LocalAdNetwork::AdvanceLoads(float seconds) {
    for (size_t i = 0; i < units_.size(); ++i) {
        Unit& unit = units_[i];
        if (!unit.loadLeft) continue;
        *unit.loadLeft -= seconds;
        if (*unit.loadLeft > 0) continue;
        // Cleared before the failure is notified; otherwise a listener that reloads the unit at
        // once would be ignored as already loading.
        unit.loadLeft.reset();
        // With a fillRate of 0.8 a draw of 0.79 fills and one of 0.8 does not; a rate of 0 fails
        // each load.
        unit.lastLoadFailed = std::uniform_real_distribution<float>(0.0f, 1.0f)(fills_) >= settings_->fillRate;
        unit.loaded = !unit.lastLoadFailed;
        if (unit.lastLoadFailed) NotifyLoadFailed(unit.config.format, unit.config.id, {kNoFill, "no fill"});
    }
}

void LocalAdNetwork::AdvanceOverlay(float seconds) {
    if (!overlay_.IsOpen()) return;
    // Tested before the countdown moves, so a press in the frame that ends it does not close the
    // ad. A reward given at the end therefore comes a frame or more before hidden.
    const bool closing = overlay_.Closable() && (back_ || (press_ && OverlayCloseButton::Hits(*press_, Screen::Size())));
    if (closing) return CloseAd();
    if (!overlay_.Advance(seconds) || overlay_.Format() != AdFormat::Rewarded) return;
    // Set whatever the fault, since CloseAd relies on it to give the late reward of
    // RewardAfterClose.
    rewardEarned_ = true;
    switch (settings_->fault) {
        case LocalAdFault::RewardTwice:
            NotifyReward();
            NotifyReward();
            break;
        case LocalAdFault::RewardAfterClose:
        case LocalAdFault::RewardNever: break;
        default: NotifyReward();
    }
}

void LocalAdNetwork::CloseAd() {
    const AdFormat format = overlay_.Format();
    const AdInfo info{overlay_.AdUnitId(), overlay_.Placement(), kNetworkName};
    // Closed before the listeners hear of it, so that a Show from one of them is not refused
    // because an ad is on screen.
    overlay_.Close();
    NotifyHidden(format, info);
    // NotifyReward takes the unit and placement from the overlay, which Close leaves in place.
    if (format == AdFormat::Rewarded && rewardEarned_ && settings_->fault == LocalAdFault::RewardAfterClose) NotifyReward();
}

void LocalAdNetwork::AdvanceDebugger() {
    if (!debugger_.IsOpen()) return;
    const bool closing = back_ || (press_ && OverlayCloseButton::Hits(*press_, Screen::Size()));
    // The debugger is on top: what the pointer and back key did this frame was meant for it.
    press_.reset();
    back_ = false;
    if (closing) {
        debugger_.Close();
        return;
    }
    std::vector<MediationDebugger::Row> rows;
    for (const Unit& unit : units_) {
        std::string state = "not loaded";
        // Showing is tested first: a unit can already be loading its next ad while this one is on
        // screen.
        if (overlay_.IsOpen() && overlay_.AdUnitId() == unit.config.id) state = "showing";
        else if (unit.loadLeft) state = "loading";
        else if (unit.loaded) state = "ready";
        else if (unit.lastLoadFailed) state = "no fill";
        rows.push_back({unit.config.id, NameOf(unit.config.format), state});
    }
    debugger_.SetContent(SdkState(), std::move(rows));
}

std::string LocalAdNetwork::SdkState() const {
    if (isInitialized_) return "initialised";
    if (keyRejected_) return "SDK key not recognised";
    return initLeft_ ? "initialising" : "not initialised";
}

void LocalAdNetwork::UpdateInputLayer() {
    const bool wanted = overlay_.IsOpen() || debugger_.IsOpen();
    // Called every frame, but acts only on a change. Going from ad to debugger, or back, keeps the
    // same layer and hold.
    if (wanted == inputLayerSet_) return;
    inputLayerSet_ = wanted;
    // Nothing behind a full-screen ad goes on: no level plays out, no timer runs, no tween moves.
    if (Runtime* runtime = Runtime::Current()) runtime->HoldWorld(this, wanted);
    if (!wanted) {
        Input::SetModalLayer(nullptr);
        return;
    }
    Input::SetModalLayer([this] {
        if (Input::PointerDown()) press_ = Input::PointerPosition();
        // Kept until OnPhase clears it, so a later call of the layer in between does not lose the
        // key.
        back_ = back_ || Input::BackKeyDown();
        return true;
    });
}

void LocalAdNetwork::NotifyReward() {
    // Copied before the listeners run, so all of them get the same info even if one opens another
    // ad.
    const AdInfo info{overlay_.AdUnitId(), overlay_.Placement(), kNetworkName};
    for (const auto& callback : std::vector(rewarded_)) callback(info.adUnitId, AdReward{"coins", 1}, info);
}

void LocalAdNetwork::NotifyHidden(AdFormat format, const AdInfo& info) {
    for (const auto& callback : std::vector(hidden_[format])) callback(info.adUnitId, info);
}

void LocalAdNetwork::NotifyLoadFailed(AdFormat format, const std::string& adUnitId, AdErrorInfo error) {
    for (const auto& callback : std::vector(loadFailed_[format])) callback(adUnitId, error);
}

void LocalAdNetwork::NotifyDisplayFailed(AdFormat format, const std::string& adUnitId, const std::string& placement,
                                         AdErrorInfo error) {
    const AdInfo info{adUnitId, placement, kNetworkName};
    for (const auto& callback : std::vector(displayFailed_[format])) callback(adUnitId, error, info);
}

}  // namespace engine
