#pragma once
// The screen after a completed level, where the level's payout is shown. A moment after it has
// come in, the earned coins fly to the balance and the wallet pays the level (the saved level
// moves on, the currency and the reward progress are credited, in one write); then the continue
// and multiply buttons come in, the decline button a little later. The multiply button asks for
// a rewarded ad that pays the currency once more, after the ad is closed: the coins fly again,
// the earned amount counts up to the doubled one, then the summary hands over. It hands over
// exactly once: to the curtain (LevelSummaryFinished), or to the reward screen
// (RewardPanelRequested) once the reward progress is full.
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/ads/RewardedAdRequest.h"
#include "game/events/AdEvents.h"
#include "game/events/LevelEvents.h"
#include "game/ui/effects/UIAnimation.h"
#include "game/ui/hud/Counter.h"
#include "game/ui/panels/Panel.h"
#include "game/util/CurveVariable.h"
#include "game/util/FloatVariable.h"

#include <memory>

class LevelSummaryPanel : public Panel {
    GF_TYPE(LevelSummaryPanel, Panel)
public:
    static constexpr const char* AdSourceId = "MultiplyCurrency";

    static void DeclareFields(engine::Fields<LevelSummaryPanel>& f) {
        f("nextLevelButtonBasicGroup", &LevelSummaryPanel::nextLevelButtonBasicGroup)
         ("nextLevelButtonBasic", &LevelSummaryPanel::nextLevelButtonBasic)
         ("multiplyCurrencyButtonGroup", &LevelSummaryPanel::multiplyCurrencyButtonGroup)
         ("multiplyCurrencyButton", &LevelSummaryPanel::multiplyCurrencyButton)
         ("declineCurrencyButtonGroup", &LevelSummaryPanel::declineCurrencyButtonGroup)
         ("declineCurrencyButton", &LevelSummaryPanel::declineCurrencyButton)
         ("scoreToRewardProgressMultiplierCurve", &LevelSummaryPanel::scoreToRewardProgressMultiplierCurve)
         ("scoreToCurrencyMultiplier", &LevelSummaryPanel::scoreToCurrencyMultiplier)
         ("currencyCounter", &LevelSummaryPanel::currencyCounter)
         ("currencyAnimation", &LevelSummaryPanel::currencyAnimation)
         ("conversionAnimationDelay", &LevelSummaryPanel::conversionAnimationDelay)
         ("conversionAnimationDuration", &LevelSummaryPanel::conversionAnimationDuration)
         ("buttonsAnimationDuration", &LevelSummaryPanel::buttonsAnimationDuration)
         ("declineAnimationDelay", &LevelSummaryPanel::declineAnimationDelay);
    }

    engine::Ref<engine::CanvasGroup> nextLevelButtonBasicGroup;
    engine::Ref<engine::Button> nextLevelButtonBasic;
    engine::Ref<engine::CanvasGroup> multiplyCurrencyButtonGroup;
    engine::Ref<engine::Button> multiplyCurrencyButton;
    engine::Ref<engine::CanvasGroup> declineCurrencyButtonGroup;
    engine::Ref<engine::Button> declineCurrencyButton;
    // Reward progress per point of score, by the number of the level just completed.
    std::shared_ptr<CurveVariable> scoreToRewardProgressMultiplierCurve;
    // Currency per point of score.
    std::shared_ptr<FloatVariable> scoreToCurrencyMultiplier;
    // Shows the currency earned in this level.
    engine::Ref<Counter> currencyCounter;
    // Played each time currency is credited.
    engine::Ref<UIAnimation> currencyAnimation;
    // Seconds: from the end of the show to the currency animation; after it, to the buttons (and
    // after the ad's payout, to the hand-over); of each button's appearance; the decline button's
    // extra wait.
    float conversionAnimationDelay = 0.5f;
    float conversionAnimationDuration = 1.0f;
    float buttonsAnimationDuration = 0.35f;
    float declineAnimationDelay = 2.0f;

    void Awake() override;
    void OnDestroy() override;
    void Show(bool shouldAnimate) override;

protected:
    void OnShow() override;
    void OnHide() override;
    virtual void OnLevelFinished(const LevelFinished& e);
    virtual void OnMultiplyCurrencyButtonClicked();
    virtual void OnDeclineCurrencyClicked();

private:
    // The level's score (0 when nothing was scored) and the currency it pays.
    static int32_t TotalScore();
    int32_t Payout() const;
    // The coins fly, then the wallet moves the saved level on and credits the payout and the
    // reward progress, in one write.
    void PayOut();
    // The multiply ad was watched and closed: the currency once more, then the hand-over.
    void PayOutAd();
    void PlayCoinFlight();
    // Seconds from the start of a coin flight to its last coin's landing (0 without one).
    float CoinFlightSeconds() const;
    void StartPayoutSequence();
    void HideButtons();
    void ShowButtons();
    void HandOver();

    engine::tween::Sequence ownSequence_;
    std::unique_ptr<RewardedAdRequest> multiplyAd_;
    bool handedOver_ = false;
};
