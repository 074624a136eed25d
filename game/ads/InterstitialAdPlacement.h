#pragma once
// Asks for an interstitial when a level transition has finished, once the player has reached
// `minLevelIndex` and the cool-down has run out. The cool-down runs on real time, so slow motion
// or a paused game does not shorten or stretch it, and restarts on every answer (see OnAdFinished).
#include "engine/core/Component.h"
#include "game/events/AdEvents.h"
#include "game/events/LevelEvents.h"

#include <string>

class InterstitialAdPlacement : public engine::Component {
    GF_TYPE(InterstitialAdPlacement, engine::Component)
public:
    static constexpr const char* AdSourceId = "LevelTransition";

    static void DeclareFields(engine::Fields<InterstitialAdPlacement>& f) {
        f("minLevelIndex", &InterstitialAdPlacement::minLevelIndex)
         ("initialInterval", &InterstitialAdPlacement::initialInterval)
         ("repeatedInterval", &InterstitialAdPlacement::repeatedInterval)
         ("afterRewardedInterval", &InterstitialAdPlacement::afterRewardedInterval);
    }

    // No interstitial while the stored level index is below this.
    int32_t minLevelIndex = 4;
    // Seconds from start-up until the first interstitial may be asked for.
    float initialInterval = 30;
    // Seconds after an interstitial was asked for or watched.
    float repeatedInterval = 60;
    // Least seconds after a watched rewarded ad.
    float afterRewardedInterval = 20;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Level gate open and cool-down over.
    bool ShouldShow() const;
    // Restarts the cool-down and asks for the interstitial.
    void Show(const std::string& sourceId);
    // Seconds until an interstitial may be asked for; zero or less: allowed.
    float Timer() const { return timer; }

private:
    void OnLevelTransitionFinished(const LevelTransitionFinished& e);
    void OnAdFinished(const AdFinished& e);

    float timer = 0;
};
