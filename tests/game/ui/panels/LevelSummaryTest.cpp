// The summary after a completed level: its payout stored in one write together with the advanced
// level, the amounts, the hand-over to the curtain or the reward screen, and the two answers of a
// watched multiply ad paying once and handing over once.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedAdRequest.h"
#include "game/levels/LevelIndex.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/RewardProgressSavable.h"
#include "game/ui/panels/LevelSummaryPanel.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <limits>

namespace panels_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The progress a second connection to the store reads: level index, currency, reward progress.
struct StoredProgress {
    // An entry missing from the stored state keeps its 0 here, so an empty store reads the same as
    // a new player's zeros.
    int32_t level = 0, currency = 0, reward = 0;
    // Compares the three values together, so a snapshot with one of them out of step counts as
    // different.
    bool operator==(const StoredProgress&) const = default;
};

class LevelSummaryTest : public PanelsTest {
protected:
    LevelSummaryTest() {
        ScoreAdded::SetLast(nullptr);  // no score from an earlier case
        // Half a unit of currency a point: a score of 20 pays 10, and 25 pays 12 because the half
        // is dropped.
        currencyPerPoint->Value = 0.5f;
        // Keys are level number to progress per point. The level number is the index plus one, so
        // index 0 reads just above the first key and index 9 reads exactly the last.
        progressPerPoint->Value.keys = {{0.0f, 1.0f}, {10.0f, 2.0f}};
        // The lambda runs while the panel's object is still inactive, so the panel wakes with the
        // groups, buttons and factors already set.
        summary = &MakePanel<LevelSummaryPanel>("Summary", [&](LevelSummaryPanel& p) {
            engine::Transform& content = p.content->GetTransform();
            p.nextLevelButtonBasicGroup = Group("Continue", content, &continueButton);
            p.multiplyCurrencyButtonGroup = Group("Multiply", content, &multiplyButton);
            p.declineCurrencyButtonGroup = Group("Decline", content, &declineButton);
            // The Group calls above fill these three members, so the assignments have to come
            // after them.
            p.nextLevelButtonBasic = continueButton;
            p.multiplyCurrencyButton = multiplyButton;
            p.declineCurrencyButton = declineButton;
            engine::GameObject* counter = ActiveScene().CreateGameObject("Earned", &content);
            counter->AddComponent<engine::Text>();
            p.currencyCounter = counter->AddComponent<Counter>();
            p.scoreToCurrencyMultiplier = currencyPerPoint;
            p.scoreToRewardProgressMultiplierCurve = progressPerPoint;
        });
        // Lets the panel's start-up hide run now; otherwise it would fall into the first showing
        // of a case.
        Frames(1);
    }

    // Returns the canvas group and hands the button back through `button`. The button is a child
    // of the group, so whatever the group does to presses also decides what Tap can reach.
    engine::CanvasGroup* Group(const std::string& name, engine::Transform& parent, engine::Button** button) {
        engine::GameObject* group = ActiveScene().CreateGameObject(name, &parent);
        *button = ActiveScene().CreateGameObject("Button", &group->GetTransform())->AddComponent<engine::Button>();
        return group->AddComponent<engine::CanvasGroup>();
    }

    // A tap as a finger would give it: nothing while a canvas group above lets presses through.
    static bool Tap(engine::Button* button) {
        // False has two sources: the resolved group does not block raycasts, in which case Press
        // is not called at all, or Press itself refuses.
        return engine::CanvasGroup::Resolve(button->GetGameObject()).blocksRaycasts && button->Press();
    }

    static void SetProgress(int32_t level, int32_t currency, int32_t reward) {
        GameState::Default().Get<LevelIndexSavable>()->SetValue(level);
        GameState::Default().Get<CurrencySavable>()->SetValue(currency);
        GameState::Default().Get<RewardProgressSavable>()->SetValue(reward);
    }
    // Reads through a separate read-only connection, so it sees what has been committed to the
    // database and not what GameState holds in memory.
    StoredProgress Stored() const {
        const engine::SqlitePrefsStore other(storeFolder.Path(), engine::SqlitePrefsStore::Access::ReadOnly);
        StoredProgress read;
        // The "[]" default makes a store without saved state parse as an empty list, which leaves
        // the result at zeros. Entries are matched by their full type string, and other types are
        // passed over.
        for (const auto& e : nlohmann::ordered_json::parse(other.GetString("DefaultGameState", "[]"))) {
            const std::string type = e["$type"];
            if (type == "LevelIndexSavable, Gatefall") read.level = e["Value"];
            if (type == "CurrencySavable, Gatefall") read.currency = e["Value"];
            if (type == "RewardProgressSavable, Gatefall") read.reward = e["Value"];
        }
        return read;
    }
    // The balance in memory; use Stored() to check what reached the database.
    static int32_t Currency() { return GameState::Default().Get<CurrencySavable>()->Value(); }

    // A level completed with `score` points, the summary shown and the level paid out (0.5 s
    // after the show, as the coins fly).
    void Complete(int32_t score, int32_t index = 0) {
        if (score > 0) ScoreAdded{score, score, glm::vec3(0.0f)}.Invoke();
        LevelFinished{index, LevelResult::Completed, score}.Invoke();
        Seconds(0.8f);
    }
    std::vector<std::string> HandOvers() const { return Trace({"LevelSummaryFinished", "RewardPanelRequested"}); }

    // Member initialisers run before the constructor body, which already writes through both
    // pointers.
    std::shared_ptr<FloatVariable> currencyPerPoint = std::make_shared<FloatVariable>();
    std::shared_ptr<CurveVariable> progressPerPoint = std::make_shared<CurveVariable>();
    // These point at objects created in the active scene; the fixture does not own or free them.
    LevelSummaryPanel* summary = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* multiplyButton = nullptr;
    engine::Button* declineButton = nullptr;
};

TEST_F(LevelSummaryTest, TheLevelAdvancesAndPaysInOneStoredWrite) {
    SetProgress(0, 10, 0);
    // The store as a kill at any moment of the payout would leave it.
    std::vector<StoredProgress> seen;
    Ostra::Callback<SavableChanged> watch{[&](const SavableChanged&) { seen.push_back(Stored()); }};
    Ostra::Event<SavableChanged>::AddListener(watch);
    Complete(25);
    Ostra::Event<SavableChanged>::RemoveListener(watch);

    // At level 1 the curve gives 1.1 progress a point.
    const StoredProgress before{0, 10, 0}, after{1, 10 + 12, 27};
    EXPECT_EQ(Stored(), after) << "all stored once the coins fly";
    ASSERT_FALSE(seen.empty());
    for (const StoredProgress& s : seen) EXPECT_TRUE(s == before || s == after) << s.level << " " << s.currency << " " << s.reward;
    EXPECT_EQ(summary->currencyCounter->CurrentValue(), 12);
}

TEST_F(LevelSummaryTest, TheLastLevelIsPlayedAgainInsteadOfOverflowing) {
    for (const int32_t saved : {LevelIndex::kLast, std::numeric_limits<int32_t>::max()}) {
        SetProgress(saved, 0, 0);
        Complete(2, saved);
        EXPECT_EQ(Stored().level, LevelIndex::kLast) << "completed at " << saved;
        summary->Hide(false);
    }
}

TEST_F(LevelSummaryTest, TheEventsComeInTheFlowsOrderAndContinueHandsOverToTheCurtain) {
    Complete(4);
    EXPECT_THAT(Trace({"PauseToggled", "LevelSummaryStarted", "VibrationRequested", "AdLureShown"}),
                ElementsAre("PauseToggled {IsPaused:true}", "LevelSummaryStarted", "VibrationRequested {VibrationType:Success}",
                            "AdLureShown {SourceId:MultiplyCurrency}"));
    EXPECT_FALSE(Tap(continueButton)) << "the buttons come in after the payout";
    Seconds(1.9f);
    EXPECT_TRUE(Tap(continueButton));
    // The first tap has to hide the group in the same call, as no frame runs between the two taps.
    EXPECT_FALSE(Tap(continueButton)) << "hidden at once";
    Seconds(3.0f);
    // 4 points at 1.1 add only 4 progress, far from the 100 that opens the reward screen.
    EXPECT_THAT(HandOvers(), ElementsAre("LevelSummaryFinished"));
    EXPECT_FALSE(summary->IsShown());
}

TEST_F(LevelSummaryTest, OtherResultsNeitherShowNorPauseNorAdvance) {
    for (LevelResult result : {LevelResult::Failed, LevelResult::Exited}) {
        LevelFinished{0, result, 3}.Invoke();
        // Long enough for a late showing to appear in the trace.
        Seconds(1.0f);
    }
    EXPECT_FALSE(summary->IsShown());
    EXPECT_THAT(Trace({"PauseToggled", "LevelSummaryStarted"}), IsEmpty());
    EXPECT_EQ(Saved(), 0);
}

struct RewardCase {
    const char* name;
    int32_t progressBefore, score;
    // Expected once the summary has come in, before any button is pressed.
    int32_t progressAfter;
    // The whole trace entry: an event without fields is described by its type name alone.
    const char* handOver;
};

// GoogleTest finds PrintTo by argument lookup and uses it in failure messages, where it would
// otherwise dump the struct's bytes.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
class SummaryRewardTest : public LevelSummaryTest, public testing::WithParamInterface<RewardCase> {};

// At level 10 the curve gives 2 points of progress a point of score.
TEST_P(SummaryRewardTest, AFullRewardProgressOpensTheRewardScreenInstead) {
    const RewardCase& c = GetParam();
    // Index 9 is level 10, where the curve reaches its last key of 2.
    SetProgress(9, 0, c.progressBefore);
    Complete(c.score, 9);
    EXPECT_EQ(GameState::Default().Get<RewardProgressSavable>()->Value(), c.progressAfter);
    Seconds(1.9f);
    ASSERT_TRUE(Tap(continueButton));
    Seconds(0.5f);
    EXPECT_THAT(HandOvers(), ElementsAre(c.handOver));
}

// 80 + 9 x 2 = 98 stays short, 80 + 10 x 2 = 100 is already full, and 95 + 20 x 2 = 135 is cut to
// 100 with nothing carried over. Without a score the progress stays at 50.
INSTANTIATE_TEST_SUITE_P(, SummaryRewardTest,
                         testing::Values(RewardCase{"JustShort", 80, 9, 98, "LevelSummaryFinished"},
                                         RewardCase{"ExactlyFull", 80, 10, 100, "RewardPanelRequested"},
                                         RewardCase{"ExcessDropped", 95, 20, 100, "RewardPanelRequested"},
                                         RewardCase{"NoScore", 50, 0, 50, "LevelSummaryFinished"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The multiply ad's answers as the ad service or a misbehaving SDK delivers them; none is the
// ad going up (AdStarted).
struct AnswersCase {
    const char* name;
    std::vector<std::optional<AdResult>> answers;
    int32_t currencyAfter;  // from 0, for a score of 20 at 0.5 a point
};

void PrintTo(const AnswersCase& c, std::ostream* os) { *os << c.name; }
class MultiplyAdTest : public LevelSummaryTest, public testing::WithParamInterface<AnswersCase> {};

TEST_P(MultiplyAdTest, AWatchedAdPaysOnceAfterTheCloseAndTheSummaryHandsOverOnce) {
    Complete(20);
    Seconds(2.3f);
    ASSERT_TRUE(Tap(multiplyButton));
    EXPECT_THAT(Trace({"AdRequested"}), ElementsAre("AdRequested {AdType:Rewarded,SourceId:MultiplyCurrency,IgnoreNoAds:true}"));
    for (const std::optional<AdResult>& answer : GetParam().answers) {
        if (answer) AdFinished{AdType::Rewarded, *answer, LevelSummaryPanel::AdSourceId}.Invoke();
        else AdStarted{}.Invoke();
        Frames(1);
        // A player pressing whatever comes back, at once.
        Tap(continueButton);
        Tap(multiplyButton) ? AdFinished{AdType::Rewarded, AdResult::Skipped, LevelSummaryPanel::AdSourceId}.Invoke() : void();
    }
    // Then continuing once the buttons are back (an ad closed without its reward).
    Seconds(RewardedAdRequest::kLateRewardSeconds + 0.1f);
    Tap(continueButton);
    Seconds(3.0f);
    EXPECT_EQ(Currency(), GetParam().currencyAfter);
    EXPECT_THAT(HandOvers(), ElementsAre("LevelSummaryFinished"));
}

constexpr std::nullopt_t kSummaryAdUp = std::nullopt;
INSTANTIATE_TEST_SUITE_P(, MultiplyAdTest,
                         testing::Values(AnswersCase{"WatchedThenSkipped", {kSummaryAdUp, AdResult::Watched, AdResult::Skipped}, 20},
                                         AnswersCase{"SkippedThenWatched", {kSummaryAdUp, AdResult::Skipped, AdResult::Watched}, 20},
                                         AnswersCase{"RewardTwice", {kSummaryAdUp, AdResult::Watched, AdResult::Watched, AdResult::Skipped}, 20},
                                         AnswersCase{"NoAdShown", {AdResult::Watched}, 20},
                                         AnswersCase{"ClosedEarly", {kSummaryAdUp, AdResult::Skipped}, 10},
                                         AnswersCase{"NotReady", {AdResult::NotReady}, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the ad is up nothing is paid; after the close the coins fly, the earned amount counts up
// to the doubled one, and only then the summary hands over.
TEST_F(LevelSummaryTest, TheDoubledCoinsArePaidAndCountedAfterTheAdIsClosed) {
    Complete(20);
    Seconds(2.3f);
    ASSERT_TRUE(Tap(multiplyButton));
    AdStarted{}.Invoke();
    AdFinished{AdType::Rewarded, AdResult::Watched, LevelSummaryPanel::AdSourceId}.Invoke();
    Seconds(1.0f);
    EXPECT_EQ(Currency(), 10) << "paid while the ad is up";
    AdFinished{AdType::Rewarded, AdResult::Skipped, LevelSummaryPanel::AdSourceId}.Invoke();
    EXPECT_EQ(Currency(), 20);
    EXPECT_EQ(summary->currencyCounter->CurrentValue(), 20);
    Seconds(0.2f);
    EXPECT_LT(summary->currencyCounter->AnimatedValue(), 20) << "the earned amount counts up";
    EXPECT_THAT(HandOvers(), IsEmpty());
    Seconds(1.0f);
    EXPECT_EQ(summary->currencyCounter->AnimatedValue(), 20);
    EXPECT_THAT(HandOvers(), ElementsAre("LevelSummaryFinished"));
}

TEST_F(LevelSummaryTest, AnAnswerForAnotherScreensAdLeavesTheButtonsHidden) {
    Complete(20);
    Seconds(2.3f);
    ASSERT_TRUE(Tap(multiplyButton));
    AdFinished{AdType::Rewarded, AdResult::Watched, "Revive"}.Invoke();
    AdFinished{AdType::Rewarded, AdResult::Skipped, "Revive"}.Invoke();
    Seconds(3.0f);
    // The panel's own request is still unanswered, so after three seconds its buttons must still
    // be hidden.
    EXPECT_FALSE(Tap(continueButton));
    // The payout of the level alone; the ad watched for the other source adds nothing.
    EXPECT_EQ(Currency(), 10);
    EXPECT_THAT(HandOvers(), IsEmpty());
}

}  // namespace
}  // namespace panels_test
