/*
 * Runs one reward offer from request to close. Show() picks the sub-screen, OnShow() brings the
 * buttons in one after another, and a claim or a decline then spends the reward progress and hides
 * the panel, which tells the rest of the game that the summary is over. decided_ lets one choice
 * through per showing, and ownSequence_ is the one button animation, killed before the buttons are
 * switched by other means.
 */
#include "game/ui/panels/RewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/events/LevelEvents.h"
#include "game/economy/Wallet.h"
#include "game/ui/effects/FeedbackEventManager.h"
#include "game/ui/panels/ButtonBinding.h"
#include "game/ui/panels/ButtonGroupSwitch.h"

namespace {

// What a reward screen gives when none of its sub-screens can: the currency reward's usual amount.
constexpr int32_t kFallbackCurrencyReward = 1000;

void PlayClaimFeedback() { FeedbackEventManager::Play(FeedbackEventData::FeedbackEventType::RewardClaim); }

}  // namespace

void RewardPanel::Awake() {
    claimAd_ = std::make_unique<RewardedAdRequest>(*this, AdSourceId);
    BindClick(*this, claimRewardButton.Get(), [this] { ClaimWithAd(); }, "claimRewardButton");
    BindClick(*this, declineRewardButton.Get(), [this] { Decline(); }, "declineRewardButton");
    BindClick(*this, claimRewardBasicButton.Get(), [this] { ClaimWithoutAd(); }, "claimRewardBasicButton");
    Ostra::Event<RewardPanelRequested>::AddListener({this, &RewardPanel::OnRewardPanelRequested});
}

void RewardPanel::OnDestroy() {
    Ostra::Event<RewardPanelRequested>::RemoveListener({this, &RewardPanel::OnRewardPanelRequested});
    claimAd_.reset();
}

void RewardPanel::OnRewardPanelRequested(const RewardPanelRequested&) { Show(false); }

void RewardPanel::Show(bool shouldAnimate) {
    Panel::Show(shouldAnimate);
    decided_ = false;
    // All sub-screens are hidden first, since the one from an earlier showing may not be the one
    // chosen now.
    for (const auto& subpanel : subpanels)
        if (RewardSubpanel* s = subpanel.Get()) s->Hide(false);
    // Cleared so that a showing with nothing eligible does not keep the last choice; Claim() reads
    // the empty reference as the fallback case.
    currentSubpanel = nullptr;
    for (const auto& subpanel : subpanels)
        if (RewardSubpanel* s = subpanel.Get(); s && s->IsEligible()) {
            currentSubpanel = s;
            break;
        }
    if (RewardSubpanel* s = currentSubpanel.Get()) {
        s->Show(true);
        s->Initialize();
    }
    ShowSubtitle(false);
}

void RewardPanel::OnShow() {
    Panel::OnShow();
    // Hiding comes before the sequence starts: HideButtons() kills ownSequence_, so the other
    // order would leave the buttons hidden.
    HideButtons();
    StartButtonsSequence();
    AdLureShown{AdSourceId}.Invoke();
}

void RewardPanel::OnHide() {
    Panel::OnHide();
    // A hide with wasShown false raises nothing, so it does not report the end of a summary.
    if (wasShown) LevelSummaryFinished{}.Invoke();
}

void RewardPanel::ClaimWithAd() {
    if (decided_) return;
    HideButtons();
    PlayClaimFeedback();
    // If no reward was earned, nothing is spent and the buttons come back for another choice.
    claimAd_->Request([this](bool earned) {
        if (decided_) return;
        if (earned) Claim();
        else ShowButtons();
    });
}

void RewardPanel::ClaimWithoutAd() {
    HideButtons();
    PlayClaimFeedback();
    Claim();
}

void RewardPanel::Claim() {
    if (decided_) return;
    decided_ = true;
    ShowSubtitle(true);
    RewardSubpanel* subpanel = currentSubpanel.Get();
    // The lambda captures the local subpanel by reference, so it has to run before Claim()
    // returns.
    Wallet::SpendRewardProgress([&] {
        if (subpanel) subpanel->Claim([this] { Hide(true); });
        // A list with nothing eligible (no currency sub-screen at its end, every collectible won)
        // still gives a reward for the progress it spends.
        else Wallet::Credit(kFallbackCurrencyReward, AdSourceId);
    });
    // With a sub-screen, its completion callback closes the panel after the animation; the
    // fallback has no such callback, so the panel closes here.
    if (!subpanel) Hide(true);
}

// The reward is lost, and the progress spent.
void RewardPanel::Decline() {
    if (decided_) return;
    decided_ = true;
    HideButtons();
    Wallet::SpendRewardProgress();
    Hide(true);
}

void RewardPanel::ShowSubtitle(bool unlocked) {
    if (engine::Text* locked = subtitleLockedText.Get()) locked->GetGameObject().SetActive(!unlocked);
    if (engine::Text* done = subtitleUnlockedText.Get()) done->GetGameObject().SetActive(unlocked);
}

void RewardPanel::StartButtonsSequence() {
    namespace tween = engine::tween;
    ownSequence_.Kill();
    ownSequence_ = tween::NewSequence();
    // The steps play in turn. With both claim groups set and the default times, the first scales
    // in until 0.35 s and the second until 0.7 s; after the 2 s wait the decline button fades in
    // from 2.7 s to 3.05 s.
    for (engine::CanvasGroup* group : {claimRewardButtonGroup.Get(), claimRewardButtonBasicGroup.Get()}) {
        if (!group) continue;
        ownSequence_.Append(tween::ScaleTo(group->GetTransform(), 1.0f, buttonsAnimationDuration)
                                .SetEase(tween::Ease::OutBack)
                                .SetTarget(group->LifeToken()));
        // A group takes presses only once its own animation has ended, and not if the choice has
        // already been made.
        ownSequence_.AppendCallback([this, group] { group->blocksRaycasts = !decided_; });
    }
    ownSequence_.AppendInterval(declineAnimationDelay);
    if (engine::CanvasGroup* group = declineRewardButtonGroup.Get()) {
        ownSequence_.Append(tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
                                      buttonsAnimationDuration)
                                .SetTarget(group->LifeToken()));
        ownSequence_.AppendCallback([this, group] { group->blocksRaycasts = !decided_; });
    }
    ownSequence_.SetTarget(LifeToken());
}

// The kill comes first: a sequence still running would go on to show the groups and turn their
// presses on again.
void RewardPanel::HideButtons() {
    ownSequence_.Kill();
    SetButtonGroup(claimRewardButtonGroup.Get(), false, true);
    SetButtonGroup(claimRewardButtonBasicGroup.Get(), false, true);
    SetButtonGroup(declineRewardButtonGroup.Get(), false, false);
}

// Brings all three groups back together, without the wait before the decline button that the
// opening sequence has.
void RewardPanel::ShowButtons() {
    ownSequence_.Kill();
    SetButtonGroup(claimRewardButtonGroup.Get(), true, true);
    SetButtonGroup(claimRewardButtonBasicGroup.Get(), true, true);
    SetButtonGroup(declineRewardButtonGroup.Get(), true, false);
}
