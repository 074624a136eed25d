// The reward screen: the progress spent by the player's choice, the first eligible reward granted by a claim
// with or without an ad, one reward and one LevelSummaryFinished per showing whatever the ad
// answers, and the currency given when no sub-screen is eligible.
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ShapePicture.h"
#include "engine/ui/Text.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/meta/MetaTypes.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/RewardProgressSavable.h"
#include "game/ui/panels/CollectibleRewardSubpanel.h"
#include "game/ui/panels/CurrencyRewardSubpanel.h"
#include "game/ui/panels/RewardPanel.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace panels_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays showings of the reward screen from the request to a claim or a decline, and checks the
// reward, the spent progress and the number of LevelSummaryFinished events. MakeRewardPanel
// assembles the screen with the sub-screens a test wants, Open fills the progress, raises the
// request and waits for the claim buttons, and Tap presses only what a player could reach.
// Progress, currency and unlocked collectibles live in shared game state, so the showings within
// one test build on each other. The ad tests play the ad service themselves by raising AdFinished.
class RewardPanelTest : public PanelsTest {
protected:
    RewardPanelTest() {
        // The shipped collection and its previews.
        RegisterMetaTypes();
        engine::RegisterRenderTypes();
    }

    // The shipped collection's reward-progress collectibles that are still locked.
    static std::set<std::string> Locked() {
        // Holds ids as they stand at the call, so a set taken before the claims can be compared
        // with what was won later.
        std::set<std::string> ids;
        for (const Collectible* c : Collection::Instance()->Collectibles())
            if (c->Type() == CollectibleType::RewardProgress && !c->IsUnlocked()) ids.insert(c->UniqueId());
        return ids;
    }

    // The reward screen with the collectible reward first and, when `withCurrency`, the currency one.
    void MakeRewardPanel(bool withCollectible, bool withCurrency) {
        panel = &MakePanel<RewardPanel>("Reward", [&](RewardPanel& p) {
            engine::Transform& content = p.content->GetTransform();
            if (withCollectible) {
                collectible = &MakePanel<CollectibleRewardSubpanel>("Collectible", [&](CollectibleRewardSubpanel& s) {
                    s.previewImage = ActiveScene().CreateGameObject("Preview", &s.content->GetTransform())->AddComponent<engine::ShapePicture>();
                });
                collectible->GetTransform().SetParent(&content);
                // The order of this list is the order of preference: with both sub-screens present
                // the collectible is offered until none is left locked, and only then the
                // currency.
                p.subpanels.emplace_back(collectible);
            }
            if (withCurrency) {
                currency = &MakePanel<CurrencyRewardSubpanel>("Currency");
                currency->GetTransform().SetParent(&content);
                p.subpanels.emplace_back(currency);
            }
            p.claimRewardButtonGroup = Group("ClaimAd", content, &claimAd);
            p.claimRewardButtonBasicGroup = Group("Claim", content, &claim);
            p.declineRewardButtonGroup = Group("Decline", content, &decline);
            p.claimRewardButton = claimAd;
            p.claimRewardBasicButton = claim;
            p.declineRewardButton = decline;
            p.subtitleLockedText = ActiveScene().CreateGameObject("Locked", &content)->AddComponent<engine::Text>();
            p.subtitleUnlockedText = ActiveScene().CreateGameObject("Unlocked", &content)->AddComponent<engine::Text>();
        });
        Frames(1);
        events.clear();
    }
    // Hands out both halves the screen needs: the group as the result, and the button inside it
    // through `button`. Each button has a group of its own, so the screen can bring it in or take
    // it away separately.
    engine::CanvasGroup* Group(const std::string& name, engine::Transform& parent, engine::Button** button) {
        engine::GameObject* group = ActiveScene().CreateGameObject(name, &parent);
        *button = ActiveScene().CreateGameObject("Button", &group->GetTransform())->AddComponent<engine::Button>();
        return group->AddComponent<engine::CanvasGroup>();
    }
    static bool Tap(engine::Button* button) {
        // Press is a call from code, not a pointer, so the groups above the button are asked first
        // whether they let a pointer through. False means that the tap did not land, whichever of
        // the two refused it.
        return engine::CanvasGroup::Resolve(button->GetGameObject()).blocksRaycasts && button->Press();
    }
    static int32_t Currency() { return GameState::Default().Get<CurrencySavable>()->Value(); }
    void Open() {
        // A choice spends the progress down to 0, so each showing starts by filling it again.
        GameState::Default().Get<RewardProgressSavable>()->SetValue(100);
        RewardPanelRequested{}.Invoke();
        Seconds(1.0f);  // both claim buttons in
    }
    // Counts over the whole trace since the last clear, so the number adds up across several
    // showings.
    size_t Finished() const { return Trace({"LevelSummaryFinished"}).size(); }

    RewardPanel* panel = nullptr;
    CollectibleRewardSubpanel* collectible = nullptr;
    CurrencyRewardSubpanel* currency = nullptr;
    engine::Button* claimAd = nullptr;
    engine::Button* claim = nullptr;
    engine::Button* decline = nullptr;
};

TEST_F(RewardPanelTest, EachLockedCollectibleIsWonOnceThenTheCurrencyIsGiven) {
    const std::set<std::string> locked = Locked();
    ASSERT_GE(locked.size(), 2u) << "the shipped collection has reward-progress collectibles";
    MakeRewardPanel(true, true);
    std::set<std::string> won;
    std::set<const engine::Template*> shown;
    // There are exactly as many showings as locked collectibles, so a collectible offered twice
    // would leave another one missing from `won`, and the comparison with `locked` would fail.
    for (size_t i = 0; i < locked.size(); ++i) {
        Open();
        ASSERT_EQ(panel->CurrentSubpanel(), collectible);
        // Taken before the claim, so the id recorded afterwards is that of the collectible that
        // was on offer.
        const Collectible& offered = *collectible->RandomCollectible();
        ASSERT_NE(offered.AuthoredPreview(), nullptr);
        EXPECT_EQ(collectible->previewImage->Picture(), offered.AuthoredPreview()) << "the offered collectible's preview is shown";
        // The set compares addresses, so two offers that shared one preview would leave it smaller
        // than `locked`.
        shown.insert(collectible->previewImage->Picture().get());
        ASSERT_TRUE(Tap(claim));
        won.insert(offered.UniqueId());
        Seconds(2.0f);
    }
    EXPECT_EQ(won, locked);
    EXPECT_EQ(shown.size(), locked.size()) << "each offer showed its own preview";
    EXPECT_THAT(Locked(), IsEmpty());
    Open();
    EXPECT_EQ(panel->CurrentSubpanel(), currency);
    ASSERT_TRUE(Tap(claim));
    Seconds(3.0f);
    // All 1000 come from the last claim; currency given along with a collectible would show up
    // here as well.
    EXPECT_EQ(Currency(), 1000);
    // One hand-over for each showing: with two locked collectibles that makes three, the currency
    // showing included.
    EXPECT_EQ(Finished(), locked.size() + 1);
    EXPECT_THAT(Trace({"AdRequested"}), IsEmpty()) << "the plain claim asks for no ad";
}

// A game that ends on the reward screen keeps the full progress: it is spent by the choice.
TEST_F(RewardPanelTest, TheChoiceSpendsTheProgressADeclineTooAndTheCollectibleStaysOnOffer) {
    const size_t lockedBefore = Locked().size();
    MakeRewardPanel(true, true);
    Open();
    EXPECT_EQ(GameState::Default().Get<RewardProgressSavable>()->Value(), 100) << "opening spends nothing";
    // The decline button comes in later than the claim buttons, for which Open has already waited.
    Seconds(3.0f);
    ASSERT_TRUE(Tap(decline));
    EXPECT_EQ(GameState::Default().Get<RewardProgressSavable>()->Value(), 0);
    // No frame has run since the decline, so the claim must be out of reach at once; otherwise a
    // quick second tap would turn a decline into a reward.
    EXPECT_FALSE(Tap(claim));
    Seconds(1.0f);
    EXPECT_EQ(Locked().size(), lockedBefore);
    EXPECT_EQ(Currency(), 0);
    EXPECT_EQ(Finished(), 1u);
    Open();
    EXPECT_EQ(panel->CurrentSubpanel(), collectible);
}

TEST_F(RewardPanelTest, WithNothingEligibleTheScreenGivesCurrency) {
    // Without any sub-screen CurrentSubpanel is null, and the reward screen itself pays the 1000.
    MakeRewardPanel(false, false);
    Open();
    EXPECT_EQ(panel->CurrentSubpanel(), nullptr);
    ASSERT_TRUE(Tap(claim));
    Seconds(1.0f);
    EXPECT_EQ(Currency(), 1000);
    EXPECT_EQ(Finished(), 1u);
}

// The screen hides itself when it starts. That hide must not pass for the end of a showing, or a
// summary nobody asked for would be reported as finished.
TEST_F(RewardPanelTest, TheStartUpHideRaisesNothing) {
    MakeRewardPanel(false, true);
    Seconds(1.0f);
    EXPECT_EQ(Finished(), 0u);
}

struct RewardAnswersCase {
    const char* name;
    // The ad's answers in the order they arrive, each with the id of the screen the ad was shown
    // for.
    std::vector<std::pair<AdResult, const char*>> answers;
    int32_t currencyAfter;
    size_t finished;
};

void PrintTo(const RewardAnswersCase& c, std::ostream* os) { *os << c.name; }
class RewardAdTest : public RewardPanelTest, public testing::WithParamInterface<RewardAnswersCase> {};

TEST_P(RewardAdTest, OneRewardAndOneHandOverPerShowing) {
    MakeRewardPanel(false, true);
    Open();
    ASSERT_TRUE(Tap(claimAd));
    EXPECT_THAT(Trace({"AdRequested"}), ElementsAre("AdRequested {AdType:Rewarded,SourceId:Reward,IgnoreNoAds:true}"));
    for (const auto& [result, source] : GetParam().answers) {
        AdFinished{AdType::Rewarded, result, source}.Invoke();
        Frames(1);
        // The result is ignored because the button may not be back yet. Whether this tap or a
        // later ad answer pays first, the total must stay at one reward, so SkippedThenWatched
        // ends at 1000 and not at 2000.
        Tap(claim);  // the player claims again as soon as a button comes back
    }
    Seconds(3.0f);
    EXPECT_EQ(Currency(), GetParam().currencyAfter);
    EXPECT_EQ(Finished(), GetParam().finished);
}

// AnotherScreensAd expects 0 and 0: an answer for Revive does not belong to this screen, and while
// its own ad is still unanswered the tapped plain claim pays nothing either.
INSTANTIATE_TEST_SUITE_P(, RewardAdTest,
                         testing::Values(RewardAnswersCase{"WatchedThenSkipped", {{AdResult::Watched, "Reward"}, {AdResult::Skipped, "Reward"}}, 1000, 1},
                                         RewardAnswersCase{"SkippedThenWatched", {{AdResult::Skipped, "Reward"}, {AdResult::Watched, "Reward"}}, 1000, 1},
                                         RewardAnswersCase{"RewardTwice", {{AdResult::Watched, "Reward"}, {AdResult::Watched, "Reward"}}, 1000, 1},
                                         RewardAnswersCase{"AnotherScreensAd", {{AdResult::Watched, "Revive"}}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace panels_test
