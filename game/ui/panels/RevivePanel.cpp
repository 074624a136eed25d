/*
 * Opens when a level ends as failed, pausing play first, and then waits for a revive or a decline.
 * The ad and the payment both end in Revive(), which resumes play, while a decline leaves it
 * paused. decided_ is the gate they share: Show() clears it, the first outcome sets it, and later
 * presses or ad answers then do nothing. Changes to saved values refresh the currency button, so
 * it follows the balance while the panel is open.
 */
#include "game/ui/panels/RevivePanel.h"

#include "game/events/ServiceEvents.h"
#include "game/economy/Wallet.h"
#include "game/ui/panels/ButtonBinding.h"

void RevivePanel::Awake() {
    reviveAd_ = std::make_unique<RewardedAdRequest>(*this, AdSourceId);
    BindClick(*this, declineReviveButtonBasic.Get(), [this] { OnDeclineReviveButtonClicked(); }, "declineReviveButtonBasic");
    BindClick(*this, reviveButton.Get(), [this] { OnReviveButtonClicked(); }, "reviveButton");
    BindClick(*this, reviveButtonCurrency.Get(), [this] { ReviveWithCurrency(); }, "reviveButtonCurrency");
    BindClick(*this, declineReviveButton.Get(), [this] { OnDeclineReviveButtonClicked(); }, "declineReviveButton");
    Ostra::Event<LevelFinished>::AddListener({this, &RevivePanel::OnLevelFinished});
    Ostra::Event<SavableChanged>::AddListener({this, &RevivePanel::OnSavableChanged});
}

void RevivePanel::OnDestroy() {
    Ostra::Event<LevelFinished>::RemoveListener({this, &RevivePanel::OnLevelFinished});
    Ostra::Event<SavableChanged>::RemoveListener({this, &RevivePanel::OnSavableChanged});
    reviveAd_.reset();
}

void RevivePanel::OnLevelFinished(const LevelFinished& e) {
    if (e.LevelResult != LevelResult::Failed) return;
    PauseToggled{true}.Invoke();
    Show(true);
}

void RevivePanel::Show(bool shouldAnimate) {
    Panel::Show(shouldAnimate);
    // A showing that ended in an ad revive left the button group hidden, so every showing clears
    // the gate and brings the buttons back.
    decided_ = false;
    ShowButtons();
}

void RevivePanel::OnShow() {
    Panel::OnShow();
    AdLureShown{AdSourceId}.Invoke();
}

void RevivePanel::OnReviveButtonClicked() {
    if (decided_) return;
    HideButtons();
    // Without an earned reward the showing stays undecided: the buttons return and the player can
    // choose again.
    reviveAd_->Request([this](bool earned) {
        if (decided_) return;
        if (earned) Revive();
        else ShowButtons();
    });
}

bool RevivePanel::CanAfford() const { return Wallet::CanAfford(Cost()); }

// decided_ is tested before Spend(), so a press after the choice takes no currency.
void RevivePanel::ReviveWithCurrency() {
    // The button may have been pressed in the frame the balance dropped: the wallet checks again.
    if (decided_ || !Wallet::Spend(Cost(), AdSourceId)) return;
    Revive();
}

void RevivePanel::Revive() {
    // Set before the events and the animated hide, so a press while the panel closes cannot revive
    // twice.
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
        group->blocksRaycasts = false;
        group->SetAlpha(0.0f);
    }
}
