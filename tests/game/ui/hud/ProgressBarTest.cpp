// Progress bars: the fill, when it ends at once, its percentage label, and the level's bar.
#include "engine/ui/Slider.h"
#include "game/events/GameplayEvents.h"
#include "game/events/LevelEvents.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/RewardProgressSavable.h"
#include "game/ui/effects/UIShakeAnimation.h"
#include "game/levels/CustomLevel.h"
#include "game/ui/hud/BallGoalProgressBar.h"
#include "game/ui/hud/LevelProgressBar.h"
#include "game/ui/hud/RewardProgressBar.h"
#include "tests/game/ui/hud/HudFixture.h"

#include <gmock/gmock.h>

namespace {

using hud_test::HudTest;

// A bar that counts the ends of its fills.
class CountingBar : public ProgressBar {
    GF_TYPE(CountingBar, ProgressBar)
public:
    int finished = 0;
    // Starts outside the 0 to 1 range the tests set, so a fill that never finished cannot pass for
    // one that ended at a real value.
    float valueWhenFinished = -1;

protected:
    // Takes the value at the moment of the call. The slider may already hold another value by the
    // time a test looks, as when Initialize cuts a fill short.
    void OnAnimationFinished() override {
        ++finished;
        valueWhenFinished = AnimatedValue();
    }
};

// The slider and percent pointers belong to the bar built last; a further Make points them at the
// new bar's parts.
class ProgressBarTest : public HudTest {
protected:
    // Builds one object with a slider, a percentage label and a bar of type B. The lambda fills
    // the local pointer and the fixture's two pointers by reference, so all three are set once
    // Build returns. Tests that loop over cases call it again and get a fresh bar.
    template <class B>
    B& Make() {
        B* bar = nullptr;
        Build("Bar", [&](engine::GameObject& o) {
            slider = o.AddComponent<engine::Slider>();
            percent = &LabelBelow(o, "");
            bar = o.AddComponent<B>();
            bar->labelCompleted = percent;
        });
        return *bar;
    }

    engine::Slider* slider = nullptr;
    engine::Text* percent = nullptr;
};

TEST_F(ProgressBarTest, FillsOverItsDurationAndThenFinishes) {
    CountingBar& bar = Make<CountingBar>();
    bar.Initialize(0);
    bar.Set(0.8f);
    Seconds(0.25f);
    EXPECT_GT(slider->Value(), 0.0f);
    EXPECT_LT(slider->Value(), 0.8f);
    EXPECT_EQ(bar.finished, 0);
    // Brings the total to 0.55 s. With the check at 0.25 s this brackets the fill: still under way
    // at the first, ended at the second.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
    EXPECT_EQ(bar.finished, 1);
    EXPECT_EQ(percent->GetText(), "80%");
}

// Both cases must end inside Set, with no frame in between: one has no distance to cover, the
// other has an inactive object. A count of exactly 1 in the first case also shows that Initialize
// reports no finish when no fill is running.
TEST_F(ProgressBarTest, NothingToFillFinishesAtOnce) {
    const struct {
        const char* name;
        std::function<void(CountingBar&)> act;
        float value;
    } cases[] = {
        {"SetToTheTarget", [](CountingBar& b) { b.Initialize(0.3f); b.Set(0.3f); }, 0.3f},
        {"SetWhileHidden", [](CountingBar& b) { b.GetGameObject().SetActive(false); b.Set(0.6f); }, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bar for each case starts its count at 0 again.
        CountingBar& bar = Make<CountingBar>();
        c.act(bar);
        EXPECT_EQ(bar.finished, 1);
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
        Seconds(0.6f);
        EXPECT_EQ(bar.finished, 1) << "no fill runs afterwards";
    }
}

// The order inside Initialize matters: the running fill first jumps to its target and reports its
// end, and only then is the new value written. Hence the callback sees 1.0 while the slider ends
// at 0.2.
TEST_F(ProgressBarTest, InitializeCompletesTheFillUnderWayFirst) {
    CountingBar& bar = Make<CountingBar>();
    bar.Initialize(0);
    bar.Set(1.0f);
    Seconds(0.1f);
    bar.Initialize(0.2f);
    EXPECT_EQ(bar.finished, 1);
    EXPECT_FLOAT_EQ(bar.valueWhenFinished, 1.0f) << "the cut fill ended at its own end";
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
}

TEST_F(ProgressBarTest, ThePercentageIsOfTheSliderMaximumTruncated) {
    const struct {
        float max, value;
        const char* shown;
    } cases[] = {{1, 0.5f, "50%"}, {1, 0.999f, "99%"}, {10, 2.5f, "25%"}, {1, 0, "0%"}};
    for (const auto& c : cases) {
        ProgressBar& bar = Make<ProgressBar>();
        // The maximum has to be in place before Initialize, because the label is read straight
        // afterwards with no frame run.
        slider->maxValue = c.max;
        bar.Initialize(c.value);
        EXPECT_EQ(percent->GetText(), c.shown) << c.value << " of " << c.max;
    }
}

TEST_F(ProgressBarTest, TheLevelBarFillsTowardTheRequiredProgress) {
    LevelProgressBar& bar = Make<LevelProgressBar>();
    LevelStarted{0, 20, 0.1f}.Invoke();
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    // The fields are the step, the running total and the required amount; the bar goes to 5 / 20 =
    // 0.25.
    LevelProgressAdded{5, 5, 20}.Invoke();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_EQ(percent->GetText(), "25%");
    // A requirement of 0 would make the share 1 / 0, so the bar has to treat this level as full
    // instead of dividing.
    LevelStarted{1, 0, 0.1f}.Invoke();
    LevelProgressAdded{1, 1, 0}.Invoke();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 1.0f) << "a level that needs no progress is full, not infinite";
    EXPECT_EQ(percent->GetText(), "100%");
}

// The goal arrives with LevelSpawned, as the level's amountBallsToWin, and the count with
// ScoreAdded. The 10 in LevelStarted plays no part: 2 landed balls give 2 / 8 = 0.25, not 2 / 10.
TEST_F(ProgressBarTest, TheBallGoalBarFillsWithTheBallsLandedOfThoseTheLevelNeeds) {
    BallGoalProgressBar& bar = Make<BallGoalProgressBar>();
    auto level = std::make_shared<CustomLevel>();
    level->amountBallsToWin = 8;
    LevelSpawned{level}.Invoke();
    LevelStarted{0, 10, 0.1f}.Invoke();
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "the goal shows from the start";
    // The last row goes past the goal: 9 of 8 stays at 1.0.
    const struct {
        int32_t landed;
        float filled;
    } cases[] = {{2, 0.25f}, {6, 0.75f}, {8, 1.0f}, {9, 1.0f}};
    for (const auto& c : cases) {
        // The second field is the total so far. It jumps from 2 to 6 while the first stays 1, so a
        // bar that summed the first field would miss 0.75.
        ScoreAdded{1, c.landed, {0, 0, 0}}.Invoke();
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(bar.CurrentValue(), c.filled) << c.landed << " of 8 landed";
    }
    // Spawning alone empties the bar, at once and without a fill, before any LevelStarted.
    LevelSpawned{level}.Invoke();
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "the next level starts empty";
}

// A lost level hides the level screen; a revive brings it back with the balls landed so far,
// which still count towards the goal.
TEST_F(ProgressBarTest, TheBallGoalBarKeepsTheLandedBallsThroughARevive) {
    BallGoalProgressBar& bar = Make<BallGoalProgressBar>();
    auto level = std::make_shared<CustomLevel>();
    level->amountBallsToWin = 8;
    LevelSpawned{level}.Invoke();
    LevelStarted{0, 10, 0.1f}.Invoke();
    ScoreAdded{1, 2, {0, 0, 0}}.Invoke();
    Frames(2);  // the lost level hides the screen while the bar still fills
    // Hiding the object in the middle of the fill must not lose the target: once shown again the
    // bar has to stand at 2 / 8.
    bar.GetGameObject().SetActive(false);
    LevelFailed{}.Invoke();
    LevelFinished{0, LevelResult::Failed, 2}.Invoke();
    ReviveUsed{}.Invoke();
    bar.GetGameObject().SetActive(true);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f) << "2 of 8 landed before the revive";
    // The total goes on from 2 to 3, so the bar reaches 3 / 8 = 0.375; a goal or count reset by
    // the revive would give another value.
    ScoreAdded{1, 3, {0, 0, 0}}.Invoke();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.375f);
}

// The shake follows the end of a fill, not the change of the saved value. It starts when the bar
// has arrived at the maximum and stops when it has arrived back at 0, so each change is checked
// once during the fill and once after it.
TEST_F(ProgressBarTest, TheRewardBarShakesWhileTheRewardIsFull) {
    auto progress = GameState::Default().Get<RewardProgressSavable>();
    // Saved before the bar exists, so the bar has to read it by itself rather than learn it from a
    // change.
    progress->SetValue(60);
    UIShakeAnimation* shake = nullptr;
    RewardProgressBar* bar = nullptr;
    Build("Reward", [&](engine::GameObject& o) {
        slider = o.AddComponent<engine::Slider>();
        // With a maximum of 100 the slider value equals the saved number.
        slider->maxValue = 100;
        shake = o.AddComponent<UIShakeAnimation>();
        shake->speed = 100;
        bar = o.AddComponent<RewardProgressBar>();
        bar->shakeAnimation = shake;
    });
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 60.0f) << "the saved progress from the first frame";
    EXPECT_FALSE(shake->IsPlaying());

    progress->SetValue(100);
    Seconds(0.25f);
    EXPECT_FALSE(shake->IsPlaying()) << "not before the fill has ended";
    Seconds(0.3f);
    EXPECT_TRUE(shake->IsPlaying());

    // A different savable changes here; the reward bar must not take it for a change of its own
    // progress and stop the shake.
    GameState::Default().Get<CurrencySavable>()->SetValue(500);
    Frames(2);
    EXPECT_TRUE(shake->IsPlaying()) << "any other change keeps it shaking";

    progress->SetValue(0);  // the reward was given
    Seconds(0.25f);
    EXPECT_TRUE(shake->IsPlaying()) << "until the bar has emptied";
    Seconds(0.3f);
    EXPECT_FALSE(shake->IsPlaying());
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

}  // namespace
