#pragma once
// Ads and purchases. A requester acts only on the AdFinished answers that carry its own source id
// ("LevelTransition", "MultiplyCurrency", "Revive", "Reward", "GainCurrency").
#include "engine/core/Enum.h"
#include "game/events/Event.h"

#include <string>

// Trace and analytics write the enumerator's name, so renaming one changes the recorded text.
enum class AdType { Interstitial = 0, Rewarded = 1 };
GF_ENUM_NAMES(AdType, Interstitial, Rewarded)

enum class AdResult { NoConnection = 0, NotReady = 1, Skipped = 2, Watched = 3 };
GF_ENUM_NAMES(AdResult, NoConnection, NotReady, Skipped, Watched)

class AdRequested final : public Ostra::Event<AdRequested> {
public:
    // The leading :: is needed because the member AdType hides the enumeration of the same name
    // inside the class.
    explicit AdRequested(::AdType adType, std::string sourceId, bool ignoreNoAds)
        : AdType(adType), SourceId(std::move(sourceId)), IgnoreNoAds(ignoreNoAds) {}
    const ::AdType AdType;
    // Which placement asks.
    const std::string SourceId;
    // Show even when ads are switched off by purchase.
    const bool IgnoreNoAds;
    // IgnoreNoAds is a plain field: it reaches the trace but is not an analytics parameter.
    GF_ANALYTICS_EVENT(AdRequested, GF_PARAMETER(AdType), GF_PARAMETER(SourceId), GF_FIELD(IgnoreNoAds))
};

// Carries no type or source id, so a listener cannot tell from it which placement's ad began.
class AdStarted final : public Ostra::Event<AdStarted> {
    GF_EVENT(AdStarted)
};

class AdFinished final : public Ostra::Event<AdFinished> {
public:
    explicit AdFinished(::AdType adType, ::AdResult adResult, std::string sourceId)
        : AdType(adType), AdResult(adResult), SourceId(std::move(sourceId)) {}
    const ::AdType AdType;
    const ::AdResult AdResult;
    const std::string SourceId;
    // For example, a watched rewarded ad from "Revive" reads as "Rewarded", "Watched", "Revive".
    GF_ANALYTICS_EVENT(AdFinished, GF_PARAMETER(AdType), GF_PARAMETER(AdResult), GF_PARAMETER(SourceId))
};

// A rewarded ad was asked for while another rewarded request was still open: refused, and the
// player is told that no ad is ready.
class RewardedAdRefused final : public Ostra::Event<RewardedAdRefused> {
public:
    explicit RewardedAdRefused(std::string sourceId) : SourceId(std::move(sourceId)) {}
    const std::string SourceId;
    GF_EVENT(RewardedAdRefused, GF_FIELD(SourceId))
};

// An ad offer became visible.
class AdLureShown final : public Ostra::Event<AdLureShown> {
public:
    explicit AdLureShown(std::string sourceId) : SourceId(std::move(sourceId)) {}
    const std::string SourceId;
    GF_ANALYTICS_EVENT(AdLureShown, GF_PARAMETER(SourceId))
};

class NoAdsPurchaseRequested final : public Ostra::Event<NoAdsPurchaseRequested> {
    GF_ANALYTICS_EVENT(NoAdsPurchaseRequested)
};

class NoAdsPurchaseCompleted final : public Ostra::Event<NoAdsPurchaseCompleted> {
    GF_ANALYTICS_EVENT(NoAdsPurchaseCompleted)
};

class NoAdsActivated final : public Ostra::Event<NoAdsActivated> {
    GF_EVENT(NoAdsActivated)
};

class IAPRestoreRequested final : public Ostra::Event<IAPRestoreRequested> {
    GF_EVENT(IAPRestoreRequested)
};
