#include "game/ads/RewardedAdRequest.h"

#include "engine/core/Log.h"

RewardedAdRequest::RewardedAdRequest(const engine::Component& owner, std::string sourceId)
    : ownerLife_(owner.LifeToken()), sourceId_(std::move(sourceId)) {
    Ostra::Event<AdStarted>::AddListener({this, &RewardedAdRequest::OnAdStarted});
    Ostra::Event<AdFinished>::AddListener({this, &RewardedAdRequest::OnAdFinished});
}

RewardedAdRequest::~RewardedAdRequest() {
    Ostra::Event<AdStarted>::RemoveListener({this, &RewardedAdRequest::OnAdStarted});
    Ostra::Event<AdFinished>::RemoveListener({this, &RewardedAdRequest::OnAdFinished});
    lateReward_.Kill();
    if (IsOpen()) open_ = nullptr;
}

void RewardedAdRequest::Request(std::function<void(bool earned)> ended) {
    if (AnyOpen()) {
        engine::Log::Info("[RewardedAdRequest] \"{}\" asked for an ad while \"{}\" waits for its own; refused", sourceId_,
                          open_->sourceId_);
        RewardedAdRefused{sourceId_}.Invoke();
        if (ended) ended(false);
        return;
    }
    open_ = this;
    ended_ = std::move(ended);
    shown_ = closed_ = earned_ = false;
    AdRequested{AdType::Rewarded, sourceId_, true}.Invoke();
}

// The one open request is this one: the ad that goes up now is its ad.
void RewardedAdRequest::OnAdStarted(const AdStarted&) {
    if (IsOpen()) shown_ = true;
}

void RewardedAdRequest::OnAdFinished(const AdFinished& e) {
    if (!IsOpen() || e.AdType != AdType::Rewarded || e.SourceId != sourceId_) return;
    switch (e.AdResult) {
        case AdResult::Watched:
            earned_ = true;
            // Paid once the ad is off the screen.
            if (!shown_ || closed_) End(true);
            break;
        case AdResult::Skipped:
            closed_ = true;
            if (earned_ || !shown_) End(earned_);
            else WaitForLateReward();
            break;
        // Not shown, or it failed on the screen: what it earned so far stands.
        case AdResult::NotReady:
        case AdResult::NoConnection: End(earned_); break;
    }
}

void RewardedAdRequest::WaitForLateReward() {
    lateReward_.Kill();
    lateReward_ = engine::tween::NewSequence();
    lateReward_.AppendInterval(kLateRewardSeconds)
        .AppendCallback([this] {
            if (IsOpen()) End(earned_);
        })
        .SetIgnoreTimeScale()
        .SetTarget(ownerLife_);
}

void RewardedAdRequest::End(bool earned) {
    lateReward_.Kill();
    open_ = nullptr;
    // The requester may ask again from its handler.
    auto ended = std::move(ended_);
    ended_ = nullptr;
    if (ended) ended(earned);
}
