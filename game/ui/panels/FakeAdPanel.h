#pragma once
// Stands in for the ad while simulated ads are on (a developer setting): an ad request shows this
// panel with a mock interstitial or a mock rewarded ad, whose answer buttons (FakeAdButton)
// decide how the ad ends. Requesters see the same events as with real ads: the answer goes to
// the request on show (a request that comes while one is shown is answered NotReady), a watched
// rewarded mock answers with its reward and then its close, and while the mock is up the world
// stands still as behind a real ad.
#include "engine/core/References.h"
#include "engine/ui/CanvasGroup.h"
#include "game/events/AdEvents.h"
#include "game/ui/panels/Panel.h"

#include <optional>
#include <string>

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

    // Ends the mock on show with this answer (nothing when none is shown).
    void Answer(AdType type, AdResult result);
    // The source id of the request on show.
    std::optional<std::string> ShownSourceId() const { return shown_; }

protected:
    void OnShow() override;

private:
    void OnAdRequested(const AdRequested& e);
    void HoldWorld(bool held);

    std::optional<std::string> shown_;
};
