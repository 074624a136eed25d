/*
 * Pays for a completed level and then leads the player on. A completed LevelFinished shows the
 * panel; when the show animation ends, OnShow credits the wallet and starts the timed sequence
 * that brings in the buttons. Each button ends in HandOver, either directly or by way of a
 * rewarded ad whose result comes back through OnAdFinished. Three flags, reset by each Show, tell
 * whether an ad result is still awaited, whether the ad has paid and whether the panel has already
 * handed over.
 */
#include "game/ui/panels/LevelSummaryPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/events/PanelEvents.h"
#include "game/events/ServiceEvents.h"
#include "game/levels/LevelIndex.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/RewardProgressSavable.h"
#include "game/ui/panels/ButtonBinding.h"
#include "game/ui/panels/ButtonGroupSwitch.h"

#include <algorithm>
#include <cmath>

namespace {

// Both the cap on stored reward progress and the value at which HandOver picks the reward screen.
constexpr int32_t kFullRewardProgress = 100;

}  // namespace

void LevelSummaryPanel::Awake() {
    // The continue and decline buttons share one handler: OnShow has already paid the level, so
    // neither has anything to credit.
    BindClick(*this, nextLevelButtonBasic.Get(), [this] { OnDeclineCurrencyClicked(); }, "nextLevelButtonBasic");
    BindClick(*this, multiplyCurrencyButton.Get(), [this] { OnMultiplyCurrencyButtonClicked(); }, "multiplyCurrencyButton");
    BindClick(*this, declineCurrencyButton.Get(), [this] { OnDeclineCurrencyClicked(); }, "declineCurrencyButton");
    Ostra::Event<LevelFinished>::AddListener({this, &LevelSummaryPanel::OnLevelFinished});
    Ostra::Event<AdFinished>::AddListener({this, &LevelSummaryPanel::OnAdFinished});
}

void LevelSummaryPanel::OnDestroy() {
    Ostra::Event<LevelFinished>::RemoveListener({this, &LevelSummaryPanel::OnLevelFinished});
    Ostra::Event<AdFinished>::RemoveListener({this, &LevelSummaryPanel::OnAdFinished});
}

void LevelSummaryPanel::OnLevelFinished(const LevelFinished& e) {
    if (e.LevelResult != LevelResult::Completed) return;
    // Raised before the screen comes in; LevelTransitionPanel raises the opposite,
    // PauseToggled{false}, when its curtain has lifted.
    PauseToggled{true}.Invoke();
    Show(true);
}

// The base call comes first because it completes a pending sequence, whose callbacks must still
// see the old flags. The counter takes its amount from the score, not from the wallet, which is
// credited only in OnShow.
void LevelSummaryPanel::Show(bool shouldAnimate) {
    Panel::Show(shouldAnimate);
    adOwed_ = false;
    adPaid_ = false;
    handedOver_ = false;
    HideButtons();
    if (Counter* counter = currencyCounter.Get()) counter->Initialize(Payout());
    LevelSummaryStarted{}.Invoke();
    VibrationRequested{VibrationType::Success}.Invoke();
}

// Each finished show pays once and moves the saved level on, so the panel must be shown only for a
// newly completed level.
void LevelSummaryPanel::OnShow() {
    Panel::OnShow();
    PayOut();
    StartButtonsSequence();
    AdLureShown{AdSourceId}.Invoke();
}

void LevelSummaryPanel::OnHide() { Panel::OnHide(); }

int32_t LevelSummaryPanel::TotalScore() { return ScoreAdded::Last() ? ScoreAdded::Last()->TotalScore : 0; }

// The fraction is dropped: a score of 37 at 0.5 per point pays 18. The amount is worked out anew
// for the counter, the wallet and the ad, so the three agree only while no further ScoreAdded
// arrives. Without a multiplier the level pays 0.
int32_t LevelSummaryPanel::Payout() const {
    const float multiplier = scoreToCurrencyMultiplier ? scoreToCurrencyMultiplier->Value : 0.0f;
    return static_cast<int32_t>(static_cast<float>(TotalScore()) * multiplier);
}

// A game killed at any moment has either none of the three changes stored or all of them: the
// level is neither lost nor paid twice.
void LevelSummaryPanel::PayOut() {
    SavableSet& progress = GameState::Default();
    progress.WriteTogether([&] {
        auto level = progress.Get<LevelIndexSavable>();
        // Advanced before the curve is evaluated below; the other way round the curve would be
        // read one level too early.
        level->SetValue(LevelIndex::Next(level->Value()));
        progress.Get<CurrencySavable>()->Add(Payout());
        // The curve is read at the number of the level just completed (the advanced index).
        const float perPoint = scoreToRewardProgressMultiplierCurve
                                   ? scoreToRewardProgressMultiplierCurve->Value.Evaluate(static_cast<float>(level->Value()))
                                   : 0.0f;
        auto reward = progress.Get<RewardProgressSavable>();
        const auto gained = static_cast<int64_t>(static_cast<float>(TotalScore()) * perPoint);
        // Progress past the cap is lost, not carried over: 90 plus 15 is stored as 100. The sum is
        // made in 64 bits and clamped before it is narrowed.
        reward->SetValue(static_cast<int32_t>(std::clamp<int64_t>(reward->Value() + gained, 0, kFullRewardProgress)));
    });
}

// The steps run one after another. With the default timings and all groups set, the currency
// animation starts at 0.5 s, the first button at 1.5 s, the second at 1.85 s and the decline
// button at 4.2 s.
void LevelSummaryPanel::StartButtonsSequence() {
    namespace tween = engine::tween;
    ownSequence_.Kill();
    ownSequence_ = tween::NewSequence();
    ownSequence_.AppendInterval(conversionAnimationDelay).AppendCallback([this] {
        if (UIAnimation* animation = currencyAnimation.Get()) animation->Play();
    });
    ownSequence_.AppendInterval(conversionAnimationDuration);
    for (engine::CanvasGroup* group : {nextLevelButtonBasicGroup.Get(), multiplyCurrencyButtonGroup.Get()}) {
        if (!group) continue;
        ownSequence_.Append(tween::ScaleTo(group->GetTransform(), 1.0f, buttonsAnimationDuration)
                                .SetEase(tween::Ease::OutBack)
                                .SetTarget(group->LifeToken()));
        // A button takes taps only once it has fully appeared.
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

// The last argument is true for the two groups the sequence scales in and false for the decline
// group, which it fades in.
void LevelSummaryPanel::HideButtons() {
    SetButtonGroup(nextLevelButtonBasicGroup.Get(), false, true);
    SetButtonGroup(multiplyCurrencyButtonGroup.Get(), false, true);
    SetButtonGroup(declineCurrencyButtonGroup.Get(), false, false);
}

void LevelSummaryPanel::ShowButtons() {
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
    // Set before the request is raised, so a result that arrives during the call is already
    // accepted.
    adOwed_ = true;
    AdRequested{AdType::Rewarded, AdSourceId, true}.Invoke();
}

void LevelSummaryPanel::OnAdFinished(const AdFinished& e) {
    // Results for other ad sources, or when no ad is owed, are ignored; clearing adOwed_ below
    // keeps a repeated Watched from paying twice.
    if (e.SourceId != AdSourceId || !adOwed_) return;
    if (e.AdResult == AdResult::Watched) {
        adOwed_ = false;
        adPaid_ = true;
        HideButtons();
        // Stops the button sequence, whose remaining steps would bring back the buttons just
        // hidden.
        ownSequence_.Kill();
        GameState::Default().Get<CurrencySavable>()->Add(Payout());
        if (UIAnimation* animation = currencyAnimation.Get()) animation->Play();
        ownSequence_ = engine::tween::NewSequence();
        ownSequence_.AppendInterval(conversionAnimationDuration).AppendCallback([this] { HandOver(); })
            .SetTarget(LifeToken());
        return;
    }
    // A close may still be followed by the SDK's late reward, so a Skipped keeps the ad owed;
    // an ad that never showed owes nothing.
    if (e.AdResult != AdResult::Skipped) adOwed_ = false;
    // Gives the choice back after a skipped or failed ad, unless the panel has already handed over
    // and is on its way out.
    if (!adPaid_ && !handedOver_) ShowButtons();
}

// Reached from a button press and from the timer after the ad's payout, so the flag lets the first
// one through and drops the other. The progress read here already includes this level, because
// OnShow has credited it.
void LevelSummaryPanel::HandOver() {
    if (handedOver_) return;
    handedOver_ = true;
    if (GameState::Default().Get<RewardProgressSavable>()->Value() < kFullRewardProgress) {
        Hide(true);
        LevelSummaryFinished{}.Invoke();
    } else {
        Hide(false);
        RewardPanelRequested{}.Invoke();
    }
}
