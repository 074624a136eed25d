#include "game/ads/InterstitialAdPlacement.h"

#include "engine/core/Time.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"

#include <algorithm>

void InterstitialAdPlacement::Awake() {
    timer = initialInterval;
    Ostra::Event<LevelTransitionFinished>::AddListener({this, &InterstitialAdPlacement::OnLevelTransitionFinished});
    Ostra::Event<AdFinished>::AddListener({this, &InterstitialAdPlacement::OnAdFinished});
}

void InterstitialAdPlacement::OnDestroy() {
    Ostra::Event<LevelTransitionFinished>::RemoveListener({this, &InterstitialAdPlacement::OnLevelTransitionFinished});
    Ostra::Event<AdFinished>::RemoveListener({this, &InterstitialAdPlacement::OnAdFinished});
}

// Not clamped: it goes on below zero until the next request restarts it.
void InterstitialAdPlacement::Update() { timer -= engine::Time::UnscaledDeltaTime(); }

bool InterstitialAdPlacement::ShouldShow() const {
    return GameState::Default().Get<LevelIndexSavable>()->Value() >= minLevelIndex && timer <= 0;
}

void InterstitialAdPlacement::Show(const std::string& sourceId) {
    timer = repeatedInterval;
    AdRequested{AdType::Interstitial, sourceId, false}.Invoke();
}

void InterstitialAdPlacement::OnLevelTransitionFinished(const LevelTransitionFinished&) {
    if (ShouldShow()) Show(AdSourceId);
}

// Any requester's answer counts: a watched rewarded ad holds the next interstitial back too.
void InterstitialAdPlacement::OnAdFinished(const AdFinished& e) {
    if (e.AdType == AdType::Rewarded) {
        if (e.AdResult == AdResult::Watched) timer = std::max(timer, afterRewardedInterval);
        return;
    }
    // An interstitial that could not be shown leaves the next transition free to ask again.
    timer = e.AdResult == AdResult::Watched ? std::max(timer, repeatedInterval) : 0.0f;
}
