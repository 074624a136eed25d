#include "game/ui/panels/FakeAdPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/GameSettings.h"

void FakeAdPanel::Awake() { Ostra::Event<AdRequested>::AddListener({this, &FakeAdPanel::OnAdRequested}); }

void FakeAdPanel::OnDestroy() {
    Ostra::Event<AdRequested>::RemoveListener({this, &FakeAdPanel::OnAdRequested});
    HoldWorld(false);
}

// The no-ads state is not looked at: while simulating, every request is shown.
void FakeAdPanel::OnAdRequested(const AdRequested& e) {
    if (!GameSettings::Default().Get<FakeAdsSavable>()->Value()) return;
    if (shown_) {
        // One ad on the screen at a time, as with a real network; the one shown keeps its answer.
        AdFinished{e.AdType, AdResult::NotReady, e.SourceId}.Invoke();
        return;
    }
    shown_ = e.SourceId;
    AdStarted{}.Invoke();
    if (engine::CanvasGroup* mock = interstitialAd.Get()) mock->GetGameObject().SetActive(e.AdType == AdType::Interstitial);
    if (engine::CanvasGroup* mock = rewardedAd.Get()) mock->GetGameObject().SetActive(e.AdType == AdType::Rewarded);
    Show(true);
}

// Up: from here the world stands still until the answer.
void FakeAdPanel::OnShow() {
    Panel::OnShow();
    if (shown_) HoldWorld(true);
}

void FakeAdPanel::Answer(AdType type, AdResult result) {
    if (!shown_) return;
    const std::string sourceId = *shown_;
    shown_.reset();
    HoldWorld(false);
    Hide(true);
    AdFinished{type, result, sourceId}.Invoke();
    // A rewarded ad watched to the end is closed after its reward, as the ad service reports it.
    if (type == AdType::Rewarded && result == AdResult::Watched) AdFinished{type, AdResult::Skipped, sourceId}.Invoke();
}

void FakeAdPanel::HoldWorld(bool held) {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->HoldWorld(this, held);
}
