/*
 * Pauses play and opens when a level fails, then waits for one decision: an ad, a payment or a
 * refusal. An ad request sets adOwed_ and its answer comes back through OnAdFinished, while
 * payment goes straight to Revive. Both routes to a revive and the refusal set decided_, which
 * closes the others until the next Show clears it.
 */
#include "game/ui/panels/RevivePanel.h"

#include "game/events/ServiceEvents.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/ui/panels/ButtonBinding.h"

void RevivePanel::Awake() {
    BindClick(*this, declineReviveButtonBasic.Get(), [this] { OnDeclineReviveButtonClicked(); }, "declineReviveButtonBasic");
    BindClick(*this, reviveButton.Get(), [this] { OnReviveButtonClicked(); }, "reviveButton");
    BindClick(*this, reviveButtonCurrency.Get(), [this] { ReviveWithCurrency(); }, "reviveButtonCurrency");
    BindClick(*this, declineReviveButton.Get(), [this] { OnDeclineReviveButtonClicked(); }, "declineReviveButton");
    Ostra::Event<LevelFinished>::AddListener({this, &RevivePanel::OnLevelFinished});
    Ostra::Event<AdFinished>::AddListener({this, &RevivePanel::OnAdFinished});
    Ostra::Event<SavableChanged>::AddListener({this, &RevivePanel::OnSavableChanged});
}

void RevivePanel::OnDestroy() {
    Ostra::Event<LevelFinished>::RemoveListener({this, &RevivePanel::OnLevelFinished});
    Ostra::Event<AdFinished>::RemoveListener({this, &RevivePanel::OnAdFinished});
    Ostra::Event<SavableChanged>::RemoveListener({this, &RevivePanel::OnSavableChanged});
}

void RevivePanel::OnLevelFinished(const LevelFinished& e) {
    if (e.LevelResult != LevelResult::Failed) return;
    PauseToggled{true}.Invoke();
    Show(true);
}

void RevivePanel::Show(bool shouldAnimate) {
    Panel::Show(shouldAnimate);
    // Clearing the debt here means that a late reward for an earlier showing revives nothing in
    // this one, unless a new ad has been asked for.
    adOwed_ = false;
    decided_ = false;
    ShowButtons();
}

void RevivePanel::OnShow() {
    Panel::OnShow();
    AdLureShown{AdSourceId}.Invoke();
}

void RevivePanel::OnReviveButtonClicked() {
    HideButtons();
    // Set before the request goes out, as OnAdFinished drops an answer that finds no debt, even
    // one that arrives during Invoke.
    adOwed_ = true;
    AdRequested{AdType::Rewarded, AdSourceId, true}.Invoke();
}

void RevivePanel::OnAdFinished(const AdFinished& e) {
    // Skipped then Watched still revives, because Skipped leaves adOwed_ set. Watched then Skipped
    // does nothing the second time. If the player pays or declines between the two, decided_ stops
    // the late Watched.
    if (e.SourceId != AdSourceId || !adOwed_ || decided_) return;
    if (e.AdResult == AdResult::Watched) {
        adOwed_ = false;
        Revive();
        return;
    }
    // A close may still be followed by the SDK's late reward; an ad that never showed owes nothing.
    if (e.AdResult != AdResult::Skipped) adOwed_ = false;
    ShowButtons();
}

// A balance equal to the price is enough: 100 against 100 pays and leaves 0. Without a reviveCost
// the price is 0.
bool RevivePanel::CanAfford() const { return GameState::Default().Get<CurrencySavable>()->Value() >= Cost(); }

void RevivePanel::ReviveWithCurrency() {
    // The button may have been pressed in the frame the balance dropped.
    if (decided_ || !CanAfford()) return;
    GameState::Default().Get<CurrencySavable>()->Add(-Cost());
    Revive();
}

void RevivePanel::Revive() {
    decided_ = true;
    PauseToggled{false}.Invoke();
    ReviveUsed{}.Invoke();
    Hide(true);
}

void RevivePanel::OnDeclineReviveButtonClicked() {
    if (decided_) return;
    decided_ = true;
    // Play stays paused: the curtain's end resumes it.
    ReviveDeclined{}.Invoke();
    Hide(true);
}

// The event's content is not looked at, so a change to any savable that raises it rechecks the
// balance.
void RevivePanel::OnSavableChanged(const SavableChanged&) { RefreshCurrencyButton(); }

void RevivePanel::RefreshCurrencyButton() {
    if (engine::Button* button = reviveButtonCurrency.Get()) button->SetInteractable(CanAfford());
}

void RevivePanel::ShowButtons() {
    RefreshCurrencyButton();
    if (engine::CanvasGroup* group = buttonGroup.Get()) {
        group->blocksRaycasts = true;
        group->SetAlpha(1.0f);
    }
}

void RevivePanel::HideButtons() {
    if (engine::CanvasGroup* group = buttonGroup.Get()) {
        // Alpha alone would only make the buttons invisible; raycasts go off too so that they take
        // no press.
        group->blocksRaycasts = false;
        group->SetAlpha(0.0f);
    }
}
