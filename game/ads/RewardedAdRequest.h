#pragma once
// A screen's rewarded ad, from the request to what it earned. Every screen that offers a
// rewarded ad (summary, revive, reward, the gain-currency button) holds one and leaves the
// hand-over to it:
//
//   revive_ = std::make_unique<RewardedAdRequest>(*this, "Revive");
//   revive_->Request([this](bool earned) { earned ? Revive() : ShowButtons(); });
//
// - One rewarded request is open in the whole game at a time. A second one is refused at once
//   (RewardedAdRefused, on which the "not ready" message shows) and reported as not earned.
// - Only the answers to the open request count, and only for its requester: answers for
//   another source id, or after the request has ended, change nothing.
// - A shown ad (AdStarted came after the request) pays once it is closed, never while it is up:
//   the reward waits for the close. A close without a reward waits kLateRewardSeconds of real
//   time for a reward that some networks send after the close, then ends unearned. An answer
//   without a shown ad (no ad service, NotReady, NoConnection) ends the request at once.
// - The end is reported exactly once, whatever the network sends (a reward twice, after the
//   close or never, a close without a show, a display failure), so no screen waits for ever.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/events/AdEvents.h"

#include <functional>
#include <memory>
#include <string>

class RewardedAdRequest {
public:
    // Seconds after a close without a reward in which a late reward still counts.
    static constexpr float kLateRewardSeconds = 0.5f;

    // For requests of `sourceId` by `owner`, whose life bounds the request's own timer.
    RewardedAdRequest(const engine::Component& owner, std::string sourceId);
    // An open request of a requester that is gone is dropped: it earns nothing.
    ~RewardedAdRequest();
    RewardedAdRequest(const RewardedAdRequest&) = delete;
    RewardedAdRequest& operator=(const RewardedAdRequest&) = delete;

    // Asks for the ad; `ended(earned)` is called once when it is over (at once when refused).
    void Request(std::function<void(bool earned)> ended);
    bool IsOpen() const { return open_ == this; }
    const std::string& SourceId() const { return sourceId_; }

    // A rewarded request is open somewhere in the game.
    static bool AnyOpen() { return open_ != nullptr; }

private:
    void OnAdStarted(const AdStarted& e);
    void OnAdFinished(const AdFinished& e);
    void WaitForLateReward();
    void End(bool earned);

    static inline RewardedAdRequest* open_ = nullptr;

    std::weak_ptr<const void> ownerLife_;
    std::string sourceId_;
    std::function<void(bool)> ended_;
    bool shown_ = false;   // an ad went up for this request
    bool closed_ = false;  // and has been closed
    bool earned_ = false;  // its reward came
    engine::tween::Sequence lateReward_;
};
