#include "game/ui/panels/LevelSummaryPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/events/PanelEvents.h"
#include "game/events/ServiceEvents.h"
#include "game/economy/Wallet.h"
#include "game/ui/effects/UIParticleJumpAnimation.h"
#include "game/ui/panels/ButtonBinding.h"
#include "game/ui/panels/ButtonGroupSwitch.h"

#include <algorithm>
#include <cmath>

void LevelSummaryPanel::Awake() {
    multiplyAd_ = std::make_unique<RewardedAdRequest>(*this, AdSourceId);
    BindClick(*this, nextLevelButtonBasic.Get(), [this] { OnDeclineCurrencyClicked(); }, "nextLevelButtonBasic");
    BindClick(*this, multiplyCurrencyButton.Get(), [this] { OnMultiplyCurrencyButtonClicked(); }, "multiplyCurrencyButton");
    BindClick(*this, declineCurrencyButton.Get(), [this] { OnDeclineCurrencyClicked(); }, "declineCurrencyButton");
    Ostra::Event<LevelFinished>::AddListener({this, &LevelSummaryPanel::OnLevelFinished});
}

void LevelSummaryPanel::OnDestroy() {
    Ostra::Event<LevelFinished>::RemoveListener({this, &LevelSummaryPanel::OnLevelFinished});
    multiplyAd_.reset();
}

void LevelSummaryPanel::OnLevelFinished(const LevelFinished& e) {
    if (e.LevelResult != LevelResult::Completed) return;
    PauseToggled{true}.Invoke();
    Show(true);
}

void LevelSummaryPanel::Show(bool shouldAnimate) {
    Panel::Show(shouldAnimate);
    handedOver_ = false;
    HideButtons();
    if (Counter* counter = currencyCounter.Get()) counter->Initialize(Payout());
    LevelSummaryStarted{}.Invoke();
    VibrationRequested{VibrationType::Success}.Invoke();
}

void LevelSummaryPanel::OnShow() {
    Panel::OnShow();
    StartPayoutSequence();
    AdLureShown{AdSourceId}.Invoke();
}

void LevelSummaryPanel::OnHide() { Panel::OnHide(); }

int32_t LevelSummaryPanel::TotalScore() { return ScoreAdded::Last() ? ScoreAdded::Last()->TotalScore : 0; }

int32_t LevelSummaryPanel::Payout() const {
    const float multiplier = scoreToCurrencyMultiplier ? scoreToCurrencyMultiplier->Value : 0.0f;
    return static_cast<int32_t>(static_cast<float>(TotalScore()) * multiplier);
}

void LevelSummaryPanel::PlayCoinFlight() {
    if (UIAnimation* animation = currencyAnimation.Get()) animation->Play();
}

float LevelSummaryPanel::CoinFlightSeconds() const {
    const auto* flight = dynamic_cast<const UIParticleJumpAnimation*>(currencyAnimation.Get());
    const auto landings = flight ? flight->LandingsLeft() : std::nullopt;
    return landings ? landings->last : 0.0f;
}

void LevelSummaryPanel::PayOut() {
    // Played first: the balance counts the coins as they land.
    PlayCoinFlight();
    Wallet::PayOutLevel(Payout(), [this](int32_t levelNumber) -> int32_t {
        // The curve is read at the number of the level just completed (the advanced index).
        const float perPoint = scoreToRewardProgressMultiplierCurve
                                   ? scoreToRewardProgressMultiplierCurve->Value.Evaluate(static_cast<float>(levelNumber))
                                   : 0.0f;
        return static_cast<int32_t>(std::clamp(static_cast<float>(TotalScore()) * perPoint, 0.0f,
                                                static_cast<float>(Wallet::FullRewardProgress)));
    });
}

void LevelSummaryPanel::StartPayoutSequence() {
    namespace tween = engine::tween;
    ownSequence_.Kill();
    ownSequence_ = tween::NewSequence();
    ownSequence_.AppendInterval(conversionAnimationDelay).AppendCallback([this] { PayOut(); });
    ownSequence_.AppendInterval(conversionAnimationDuration);
    for (engine::CanvasGroup* group : {nextLevelButtonBasicGroup.Get(), multiplyCurrencyButtonGroup.Get()}) {
        if (!group) continue;
        ownSequence_.Append(tween::ScaleTo(group->GetTransform(), 1.0f, buttonsAnimationDuration)
                                .SetEase(tween::Ease::OutBack)
                                .SetTarget(group->LifeToken()));
        ownSequence_.AppendCallback([group] { group->blocksRaycasts = true; });
    }
    ownSequence_.AppendInterval(declineAnimationDelay);
    if (engine::CanvasGroup* group = declineCurrencyButtonGroup.Get()) {
        ownSequence_.Append(tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
                                      buttonsAnimationDuration)
                                .SetTarget(group->LifeToken()));
        ownSequence_.AppendCallback([group] { group->blocksRaycasts = true; });
    }
    ownSequence_.SetTarget(LifeToken());
}

void LevelSummaryPanel::HideButtons() {
    SetButtonGroup(nextLevelButtonBasicGroup.Get(), false, true);
    SetButtonGroup(multiplyCurrencyButtonGroup.Get(), false, true);
    SetButtonGroup(declineCurrencyButtonGroup.Get(), false, false);
}

void LevelSummaryPanel::ShowButtons() {
    if (handedOver_) return;
    SetButtonGroup(nextLevelButtonBasicGroup.Get(), true, true);
    SetButtonGroup(multiplyCurrencyButtonGroup.Get(), true, true);
    SetButtonGroup(declineCurrencyButtonGroup.Get(), true, false);
}

void LevelSummaryPanel::OnDeclineCurrencyClicked() {
    HideButtons();
    HandOver();
}

void LevelSummaryPanel::OnMultiplyCurrencyButtonClicked() {
    HideButtons();
    multiplyAd_->Request([this](bool earned) {
        if (earned) PayOutAd();
        else ShowButtons();
    });
}

void LevelSummaryPanel::PayOutAd() {
    if (handedOver_) return;
    ownSequence_.Kill();
    HideButtons();
    PlayCoinFlight();
    Wallet::Credit(Payout(), AdSourceId);
    // The earned amount counts up to the doubled one as the coins fly.
    if (Counter* counter = currencyCounter.Get()) counter->Set(2 * Payout());
    ownSequence_ = engine::tween::NewSequence();
    ownSequence_.AppendInterval(CoinFlightSeconds() + conversionAnimationDuration).AppendCallback([this] { HandOver(); })
        .SetTarget(LifeToken());
}

void LevelSummaryPanel::HandOver() {
    if (handedOver_) return;
    handedOver_ = true;
    if (Wallet::RewardProgress() < Wallet::FullRewardProgress) {
        Hide(true);
        LevelSummaryFinished{}.Invoke();
    } else {
        Hide(false);
        RewardPanelRequested{}.Invoke();
    }
}
