// The level screen and the curtain between levels: leaving a level with the back key, the pause
// protocol around the curtain, which results bring the curtain, and the level's score an exit
// carries.
#include "game/ui/panels/LevelPanel.h"
#include "game/ui/panels/LevelTransitionPanel.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

namespace panels_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelFlowTest : public PanelsTest {
protected:
    // Both panels live in the same scene, so an exit raised by the level screen reaches the
    // curtain through the events alone, as no test connects the two.
    LevelFlowTest() : level(MakePanel<LevelPanel>("Level")), curtain(MakePanel<LevelTransitionPanel>("Curtain")) {
        Frames(1);
    }
    // The flow's own events, in order.
    std::vector<std::string> Flow() const {
        return Trace({"PauseToggled", "LevelFinished", "LevelTransitionStarted", "LevelTransitionFinished",
                      "BackToHomeRequested"});
    }
    // Half a second passes after the start, so tests do not act on a level screen that has only
    // just been asked for.
    void StartLevel(int32_t index = 0) {
        LevelStarted{index, 10, 0.1f}.Invoke();
        Seconds(0.5f);
    }

    LevelPanel& level;
    LevelTransitionPanel& curtain;
};

// The back key pauses the game, then ends the level as Exited, and both happen within the call.
// The curtain comes down on that result. Once it covers the screen it raises
// LevelTransitionStarted, and after going up it lifts the pause before raising
// LevelTransitionFinished.
TEST_F(LevelFlowTest, TheBackKeyLeavesTheLevelThroughTheCurtain) {
    SetSaved(3);
    StartLevel(3);
    // Stops here if it fails: a hidden level screen ignores the back key, so the checks below
    // would mean nothing.
    ASSERT_TRUE(level.IsShown());
    events.clear();
    EscapeClicked{}.Invoke();
    EXPECT_THAT(Flow(), ElementsAre("PauseToggled {IsPaused:true}", "LevelFinished {LevelIndex:3,LevelResult:Exited,TotalScore:0}"));
    EXPECT_FALSE(level.IsShown());
    EXPECT_TRUE(curtain.IsShown());
    Seconds(0.25f);
    // Covered: the level is replaced now, and the curtain goes up at once.
    EXPECT_THAT(Trace({"LevelTransitionStarted"}), ElementsAre("LevelTransitionStarted"));
    EXPECT_THAT(Trace({"LevelTransitionFinished"}), IsEmpty());
    // Half a second in all: about half of it for the way down and the rest for the way up.
    Seconds(0.25f);
    EXPECT_THAT(Flow(), ElementsAre("PauseToggled {IsPaused:true}", "LevelFinished {LevelIndex:3,LevelResult:Exited,TotalScore:0}",
                                    "LevelTransitionStarted", "PauseToggled {IsPaused:false}", "LevelTransitionFinished"));
    EXPECT_FALSE(curtain.IsShown());
}

TEST_F(LevelFlowTest, TheBackKeyDoesNothingWhileTheLevelScreenIsHidden) {
    StartLevel();
    LevelFinished{0, LevelResult::Completed, 4}.Invoke();  // the summary is on screen now
    events.clear();
    EscapeClicked{}.Invoke();
    // Waits long enough for a whole curtain run, so a late reaction would be seen too.
    Seconds(1.0f);
    EXPECT_THAT(Flow(), IsEmpty());
}

struct ProgressCase {
    const char* name;
    int32_t total, required;
    bool levelScreenStays;
};

class LevelProgress : public LevelFlowTest, public testing::WithParamInterface<ProgressCase> {};

// The comparison is for equality: 10 of 10 hides the screen, while 5 of 10 and 11 of 10 leave it
// up. Whoever adds progress must land on the required amount exactly.
TEST_P(LevelProgress, OnlyExactlyFullProgressEndsTheLevelScreen) {
    StartLevel();
    LevelProgressAdded{5, GetParam().total, GetParam().required}.Invoke();
    EXPECT_EQ(level.IsShown(), GetParam().levelScreenStays);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelProgress,
                         testing::Values(ProgressCase{"Full", 10, 10, false}, ProgressCase{"Short", 5, 10, true},
                                         ProgressCase{"Over", 11, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a finished level leads to: the curtain only for an exit; the others wait for their screens.
struct ResultCase {
    const char* name;
    // A function, so that the event is raised inside the running test and not while the cases are
    // being registered.
    std::function<void()> raise;
    bool curtain;
};

class CurtainTriggers : public LevelFlowTest, public testing::WithParamInterface<ResultCase> {};

// Completed and Failed leave the curtain up, because a summary or a revive offer may still follow;
// the events that close those, LevelSummaryFinished and ReviveDeclined, bring it down.
TEST_P(CurtainTriggers, TheCurtainComesDownOnlyWhenTheLevelIsDoneWith) {
    StartLevel();
    GetParam().raise();
    EXPECT_EQ(curtain.IsShown(), GetParam().curtain);
    // The curtain is checked at once and again after a full run: one LevelTransitionStarted if it
    // came down, none if not.
    Seconds(1.0f);
    EXPECT_EQ(Trace({"LevelTransitionStarted"}).size(), GetParam().curtain ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurtainTriggers,
    testing::Values(ResultCase{"Completed", [] { LevelFinished{0, LevelResult::Completed, 1}.Invoke(); }, false},
                    ResultCase{"Failed", [] { LevelFinished{0, LevelResult::Failed, 1}.Invoke(); }, false},
                    ResultCase{"Exited", [] { LevelFinished{0, LevelResult::Exited, 1}.Invoke(); }, true},
                    ResultCase{"SummaryFinished", [] { LevelSummaryFinished{}.Invoke(); }, true},
                    ResultCase{"ReviveDeclined", [] { ReviveDeclined{}.Invoke(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The constructor has already run a frame. A LevelTransitionFinished or an unpause from that hide
// would announce the end of a transition that never began.
TEST_F(LevelFlowTest, TheStartUpHideOfTheCurtainRaisesNothing) {
    EXPECT_THAT(Flow(), IsEmpty());
}

// A second request must not swallow the end of the first run. The curtain raises its two closing
// events at once, then starts over from the top, so each LevelTransitionStarted still gets its
// LevelTransitionFinished.
TEST_F(LevelFlowTest, ACurtainAskedForWhileGoingUpFinishesFirstThenComesDownAgain) {
    LevelSummaryFinished{}.Invoke();
    Seconds(0.3f);  // going up
    events.clear();
    ReviveDeclined{}.Invoke();
    EXPECT_THAT(Flow(), ElementsAre("PauseToggled {IsPaused:false}", "LevelTransitionFinished"));
    // Enough for the second run, which takes about half a second. The list has no PauseToggled
    // with true: the curtain only lifts the pause, and in the back key test it is the level screen
    // that sets it.
    Seconds(0.6f);
    EXPECT_THAT(Flow(), ElementsAre("PauseToggled {IsPaused:false}", "LevelTransitionFinished", "LevelTransitionStarted",
                                    "PauseToggled {IsPaused:false}", "LevelTransitionFinished"));
}

// ReviveUsed brings the screen back without a new LevelStarted, so the total of 2 from before the
// failure is still there and goes out with the exit.
TEST_F(LevelFlowTest, ARevivedLevelShowsItsScreenAgainAndCanBeLeft) {
    StartLevel();
    ScoreAdded{1, 2, glm::vec3(0)}.Invoke();
    LevelFinished{0, LevelResult::Failed, 2}.Invoke();
    ReviveUsed{}.Invoke();
    Seconds(0.5f);
    ASSERT_TRUE(level.IsShown());
    events.clear();
    EscapeClicked{}.Invoke();
    EXPECT_THAT(Trace({"LevelFinished"}), ElementsAre("LevelFinished {LevelIndex:0,LevelResult:Exited,TotalScore:2}"));
}

// The score an exit carries is the level's own: what the last ScoreAdded says, if it was raised
// after this level started.
struct ExitScoreCase {
    const char* name;
    // Running totals as ScoreAdded carries them, not single steps.
    std::vector<int32_t> scoresBeforeStart, scoresInLevel;
    int32_t totalScore;
};

class ExitScore : public LevelFlowTest, public testing::WithParamInterface<ExitScoreCase> {};

// LevelStarted clears the remembered total, so the order matters: scores raised before the start
// are forgotten, those raised after it count.
TEST_P(ExitScore, AnExitCarriesTheScoreOfThisLevelOnly) {
    for (int32_t total : GetParam().scoresBeforeStart) ScoreAdded{1, total, glm::vec3(0)}.Invoke();
    StartLevel();
    for (int32_t total : GetParam().scoresInLevel) ScoreAdded{1, total, glm::vec3(0)}.Invoke();
    events.clear();
    EscapeClicked{}.Invoke();
    EXPECT_THAT(Trace({"LevelFinished"}),
                ElementsAre("LevelFinished {LevelIndex:0,LevelResult:Exited,TotalScore:" +
                            std::to_string(GetParam().totalScore) + "}"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitScore,
    testing::Values(ExitScoreCase{"NoBallLandedAfterAnEarlierLevelScored", {1, 2, 7}, {}, 0},
                    ExitScoreCase{"BallsLandedInThisLevel", {1, 2, 7}, {1, 2, 3}, 3},
                    ExitScoreCase{"NothingScoredEver", {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace panels_test
