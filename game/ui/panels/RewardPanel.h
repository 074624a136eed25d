#pragma once
// The reward screen after a summary that filled the reward progress. It offers the first eligible
// reward of `subpanels`, claimed by a rewarded ad (granted once the ad is closed) or without one,
// or declined. The progress is spent when the player chooses, in the same write as the reward
// it buys: a game that ends on this screen keeps either the full progress or the reward. Each
// showing grants at most one reward and raises one LevelSummaryFinished when it closes; the
// buttons stay away once a claim has begun.
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedAdRequest.h"
#include "game/events/AdEvents.h"
#include "game/events/PanelEvents.h"
#include "game/ui/panels/Panel.h"
#include "game/ui/panels/RewardSubpanel.h"

#include <memory>
#include <vector>

class RewardPanel : public Panel {
    GF_TYPE(RewardPanel, Panel)
public:
    static constexpr const char* AdSourceId = "Reward";

    static void DeclareFields(engine::Fields<RewardPanel>& f) {
        f("subpanels", &RewardPanel::subpanels)("claimRewardButtonGroup", &RewardPanel::claimRewardButtonGroup)
         ("claimRewardButton", &RewardPanel::claimRewardButton)
         ("claimRewardButtonBasicGroup", &RewardPanel::claimRewardButtonBasicGroup)
         ("claimRewardBasicButton", &RewardPanel::claimRewardBasicButton)
         ("declineRewardButtonGroup", &RewardPanel::declineRewardButtonGroup)
         ("declineRewardButton", &RewardPanel::declineRewardButton)
         ("subtitleLockedText", &RewardPanel::subtitleLockedText)("subtitleUnlockedText", &RewardPanel::subtitleUnlockedText)
         ("buttonsAnimationDuration", &RewardPanel::buttonsAnimationDuration)
         ("declineAnimationDelay", &RewardPanel::declineAnimationDelay);
    }

    // The rewards on offer, first eligible first.
    std::vector<engine::Ref<RewardSubpanel>> subpanels;
    engine::Ref<engine::CanvasGroup> claimRewardButtonGroup;
    engine::Ref<engine::Button> claimRewardButton;
    engine::Ref<engine::CanvasGroup> claimRewardButtonBasicGroup;
    engine::Ref<engine::Button> claimRewardBasicButton;
    engine::Ref<engine::CanvasGroup> declineRewardButtonGroup;
    engine::Ref<engine::Button> declineRewardButton;
    engine::Ref<engine::Text> subtitleLockedText;
    engine::Ref<engine::Text> subtitleUnlockedText;
    float buttonsAnimationDuration = 0.35f;
    float declineAnimationDelay = 2.0f;

    void Awake() override;
    void OnDestroy() override;
    void Show(bool shouldAnimate) override;

    // The sub-screen chosen at the last show (none when nothing was eligible).
    RewardSubpanel* CurrentSubpanel() const { return currentSubpanel.Get(); }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnRewardPanelRequested(const RewardPanelRequested& e);
    void ClaimWithAd();
    void ClaimWithoutAd();
    void Decline();
    // Spends the progress on the reward once, then closes when its animation has ended.
    void Claim();
    void ShowSubtitle(bool unlocked);
    void StartButtonsSequence();
    void HideButtons();
    void ShowButtons();

    engine::tween::Sequence ownSequence_;
    engine::Ref<RewardSubpanel> currentSubpanel;
    std::unique_ptr<RewardedAdRequest> claimAd_;
    // This showing has claimed or declined: nothing more is granted and the buttons stay away.
    bool decided_ = false;
};
