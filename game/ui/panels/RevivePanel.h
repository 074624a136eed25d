#pragma once
// The second chance after a failed level: revive by watching a rewarded ad, revive by paying
// `reviveCost` currency, or decline (the curtain takes over and the level is built again). The
// currency revive is offered only while the balance covers the price: its button takes no press
// otherwise, and the wallet refuses a price the balance does not cover. Each showing revives or
// declines once. A revive by ad happens when the ad has been closed, never behind it.
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/ads/RewardedAdRequest.h"
#include "game/events/AdEvents.h"
#include "game/events/LevelEvents.h"
#include "game/ui/panels/Panel.h"
#include "game/util/IntVariable.h"

#include <memory>

class SavableChanged;

class RevivePanel : public Panel {
    GF_TYPE(RevivePanel, Panel)
public:
    static constexpr const char* AdSourceId = "Revive";

    static void DeclareFields(engine::Fields<RevivePanel>& f) {
        f("reviveCost", &RevivePanel::reviveCost)("declineReviveButtonBasic", &RevivePanel::declineReviveButtonBasic)
         ("reviveButton", &RevivePanel::reviveButton)("reviveButtonCurrency", &RevivePanel::reviveButtonCurrency)
         ("declineReviveButton", &RevivePanel::declineReviveButton)("buttonGroup", &RevivePanel::buttonGroup);
    }

    std::shared_ptr<IntVariable> reviveCost;
    engine::Ref<engine::Button> declineReviveButtonBasic;
    engine::Ref<engine::Button> reviveButton;
    engine::Ref<engine::Button> reviveButtonCurrency;
    engine::Ref<engine::Button> declineReviveButton;
    // Wraps the buttons; hidden while an ad is asked for.
    engine::Ref<engine::CanvasGroup> buttonGroup;

    void Awake() override;
    void OnDestroy() override;
    void Show(bool shouldAnimate) override;

protected:
    void OnShow() override;
    virtual void OnReviveButtonClicked();
    virtual void OnDeclineReviveButtonClicked();

private:
    void OnLevelFinished(const LevelFinished& e);
    void OnSavableChanged(const SavableChanged& e);
    void ReviveWithCurrency();
    void Revive();
    int32_t Cost() const { return reviveCost ? reviveCost->Value : 0; }
    bool CanAfford() const;
    // The currency button takes presses only while the balance covers the price.
    void RefreshCurrencyButton();
    void ShowButtons();
    void HideButtons();

    std::unique_ptr<RewardedAdRequest> reviveAd_;
    // This showing has revived or declined.
    bool decided_ = false;
};
