#pragma once
// The second chance after a failed level: revive by watching a rewarded ad, revive by paying
// `reviveCost` currency, or decline (the curtain takes over and the level is built again). The
// currency revive is offered only while the balance covers the price: its button takes no press
// otherwise, and a press checks again, so the balance never goes below 0. Each showing revives or
// declines once: a watched ad's second answer, in either order, changes nothing.
#include "engine/core/References.h"
#include "engine/ui/Graphic.h"  // the control headers below need Graphic, Ref and RectTransform complete
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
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
    void OnAdFinished(const AdFinished& e);
    void OnSavableChanged(const SavableChanged& e);
    void ReviveWithCurrency();
    void Revive();
    int32_t Cost() const { return reviveCost ? reviveCost->Value : 0; }
    bool CanAfford() const;
    // The currency button takes presses only while the balance covers the price.
    void RefreshCurrencyButton();
    void ShowButtons();
    void HideButtons();

    // Asked for the revive ad and not yet revived by it (a Skipped may precede a late Watched).
    bool adOwed_ = false;
    // This showing has revived or declined.
    bool decided_ = false;
};
