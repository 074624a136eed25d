// The demonstration panel: the level sequence it drives by hand (start, score, progress, one
// result), and the buttons doing nothing once the level has its result.
#include "game/ui/panels/HypercasualTemplateExample.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

namespace panels_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DemonstrationPanelTest : public PanelsTest {
protected:
    // The reference member has to be bound in the initializer list; the frame then lets the panel
    // start up before the first request.
    DemonstrationPanelTest() : demo(MakePanel<HypercasualTemplateExample>("Demo")) { Frames(1); }

    // The saved index and the requested one are set to the same level, so it makes no difference
    // which of them a reader takes.
    void Start(int32_t index) {
        SetSaved(index);
        LevelStartRequested{index}.Invoke();
    }
    // Keeps just the level's own events, in the order they were raised, so that unrelated ones do
    // not disturb the exact comparisons.
    std::vector<std::string> Level() const {
        return Trace({"LevelStarted", "ScoreAdded", "LevelProgressAdded", "LevelFinished"});
    }

    HypercasualTemplateExample& demo;
};

// Both numbers grow with the index: level 2 needs (2 + 1) * 10 = 30 progress and has a difficulty
// of (2 + 1) * 0.1 = 0.3. The two zero events follow LevelStarted, so whoever shows score or
// progress returns to 0 after the new level is known.
TEST_F(DemonstrationPanelTest, AStartRequestStartsTheLevelAndResetsScoreAndProgress) {
    Start(2);
    EXPECT_THAT(Level(), ElementsAre("LevelStarted {LevelIndex:2,RequiredProgress:30,Difficulty:0.3}",
                                     "ScoreAdded {Score:0,TotalScore:0,SourcePosition:[0.0,0.0,0.0]}",
                                     "LevelProgressAdded {Progress:0,TotalProgress:0,RequiredProgress:30}"));
    EXPECT_TRUE(demo.IsShown());
}

// Index 10 gives 11 * 0.1 = 1.1; readers of the difficulty must expect values above 1.
TEST_F(DemonstrationPanelTest, TheDifficultyIsNotClamped) {
    Start(10);
    EXPECT_THAT(Trace({"LevelStarted"}), ElementsAre("LevelStarted {LevelIndex:10,RequiredProgress:110,Difficulty:1.1}"));
}

TEST_F(DemonstrationPanelTest, SixProgressPressesFillThirtyAndTheSixthCompletesTheLevel) {
    Start(2);
    // Drops the three events of the start, leaving only what the presses raise.
    events.clear();
    // Each press adds 5, so the sixth reaches 30 and raises LevelFinished from within AddProgress,
    // after its own progress event. Win is not called.
    for (int press = 0; press < 6; ++press) demo.AddProgress();
    EXPECT_THAT(Level(), ElementsAre("LevelProgressAdded {Progress:5,TotalProgress:5,RequiredProgress:30}",
                                     "LevelProgressAdded {Progress:5,TotalProgress:10,RequiredProgress:30}",
                                     "LevelProgressAdded {Progress:5,TotalProgress:15,RequiredProgress:30}",
                                     "LevelProgressAdded {Progress:5,TotalProgress:20,RequiredProgress:30}",
                                     "LevelProgressAdded {Progress:5,TotalProgress:25,RequiredProgress:30}",
                                     "LevelProgressAdded {Progress:5,TotalProgress:30,RequiredProgress:30}",
                                     "LevelFinished {LevelIndex:2,LevelResult:Completed,TotalScore:0}"));
}

// Each press adds 10 and sends the running total with it; the result then carries that total, 30,
// even for a failed level.
TEST_F(DemonstrationPanelTest, ThreeScorePressesThenFailFinishesWithTheScore) {
    Start(1);
    events.clear();
    for (int press = 0; press < 3; ++press) demo.AddScore();
    demo.Fail();
    EXPECT_THAT(Level(), ElementsAre("ScoreAdded {Score:10,TotalScore:10,SourcePosition:[0.0,0.0,0.0]}",
                                     "ScoreAdded {Score:10,TotalScore:20,SourcePosition:[0.0,0.0,0.0]}",
                                     "ScoreAdded {Score:10,TotalScore:30,SourcePosition:[0.0,0.0,0.0]}",
                                     "LevelFinished {LevelIndex:1,LevelResult:Failed,TotalScore:30}"));
}

TEST_F(DemonstrationPanelTest, TheCurtainTakesThePanelAway) {
    Start(0);
    // The panel hides within this call, with no frame needed.
    LevelTransitionStarted{}.Invoke();
    EXPECT_FALSE(demo.IsShown());
}

// Presses after the level's result, whatever ended it.
struct AfterResultCase {
    const char* name;
    // Ends the level in one particular way. It gets the panel as an argument because the cases are
    // made before any fixture exists.
    std::function<void(HypercasualTemplateExample&)> finish;
};

void PrintTo(const AfterResultCase& c, std::ostream* os) { *os << c.name; }
class ButtonsAfterTheResult : public DemonstrationPanelTest, public testing::WithParamInterface<AfterResultCase> {};

// Once a level has its result, all four buttons must stay silent, or one level could report two
// results. The next start opens them again, and its total of 0 shows that the score press made in
// between was not counted.
TEST_P(ButtonsAfterTheResult, DoNothingUntilTheNextStart) {
    Start(0);
    GetParam().finish(demo);
    events.clear();
    demo.Win();
    demo.AddScore();
    demo.AddProgress();
    demo.Fail();
    EXPECT_THAT(Level(), IsEmpty());
    // The same index is used again: the new start counts, not a change of level.
    Start(0);
    events.clear();
    demo.Win();
    EXPECT_THAT(Trace({"LevelFinished"}), ElementsAre("LevelFinished {LevelIndex:0,LevelResult:Completed,TotalScore:0}"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonsAfterTheResult,
    testing::Values(AfterResultCase{"Won", [](HypercasualTemplateExample& d) { d.Win(); }},
                    AfterResultCase{"Failed", [](HypercasualTemplateExample& d) { d.Fail(); }},
                    AfterResultCase{"ProgressFilled",
                                    [](HypercasualTemplateExample& d) { for (int i = 0; i < 2; ++i) d.AddProgress(); }},
                    AfterResultCase{"LeftByThePlayer",
                                    [](HypercasualTemplateExample&) { LevelFinished{0, LevelResult::Exited, 0}.Invoke(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A revive opens the level again without a new start: the buttons work, and the 10 points from
// before the failure stay in the total.
TEST_F(DemonstrationPanelTest, ARevivedLevelCanStillBeWon) {
    Start(0);
    demo.AddScore();
    demo.Fail();
    ReviveUsed{}.Invoke();
    events.clear();
    demo.Win();
    EXPECT_THAT(Trace({"LevelFinished"}), ElementsAre("LevelFinished {LevelIndex:0,LevelResult:Completed,TotalScore:10}"));
}

}  // namespace
}  // namespace panels_test
