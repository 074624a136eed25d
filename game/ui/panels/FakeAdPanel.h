#pragma once
// Stands in for the ad while simulated ads are on (a developer setting): every ad request shows
// this panel with a mock interstitial or a mock rewarded ad, whose answer buttons (FakeAdButton)
// decide how the ad ends. Requesters see the same events as with real ads.
#include "engine/core/References.h"
#include "engine/ui/CanvasGroup.h"
#include "game/events/AdEvents.h"
#include "game/ui/panels/Panel.h"

class FakeAdPanel : public Panel {
    GF_TYPE(FakeAdPanel, Panel)
public:
    static void DeclareFields(engine::Fields<FakeAdPanel>& f) {
        f("interstitialAd", &FakeAdPanel::interstitialAd)("rewardedAd", &FakeAdPanel::rewardedAd);
    }

    // The two mock ads inside the panel; the one of the requested type is switched on.
    engine::Ref<engine::CanvasGroup> interstitialAd;
    engine::Ref<engine::CanvasGroup> rewardedAd;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnAdRequested(const AdRequested& e);
    void OnAdFinished(const AdFinished& e);
};
