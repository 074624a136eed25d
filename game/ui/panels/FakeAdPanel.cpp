/*
 * Plays the ad's part through events: a request raises AdStarted and shows the matching mock, and
 * the AdFinished that follows, raised elsewhere, hides the panel again.
 */
#include "game/ui/panels/FakeAdPanel.h"

#include "engine/core/GameObject.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/GameSettings.h"

void FakeAdPanel::Awake() {
    Ostra::Event<AdRequested>::AddListener({this, &FakeAdPanel::OnAdRequested});
    Ostra::Event<AdFinished>::AddListener({this, &FakeAdPanel::OnAdFinished});
}

void FakeAdPanel::OnDestroy() {
    Ostra::Event<AdRequested>::RemoveListener({this, &FakeAdPanel::OnAdRequested});
    Ostra::Event<AdFinished>::RemoveListener({this, &FakeAdPanel::OnAdFinished});
}

// The no-ads state is not looked at: while simulating, every request is shown.
void FakeAdPanel::OnAdRequested(const AdRequested& e) {
    // Read at each request, so switching the setting takes effect with the next ad.
    if (!GameSettings::Default().Get<FakeAdsSavable>()->Value()) return;
    AdStarted{}.Invoke();
    // Both mocks are set each time, which also switches off the one left on by the previous ad.
    if (engine::CanvasGroup* mock = interstitialAd.Get()) mock->GetGameObject().SetActive(e.AdType == AdType::Interstitial);
    if (engine::CanvasGroup* mock = rewardedAd.Get()) mock->GetGameObject().SetActive(e.AdType == AdType::Rewarded);
    Show(true);
}

// Whatever the answer and whoever asked.
void FakeAdPanel::OnAdFinished(const AdFinished&) { Hide(true); }
