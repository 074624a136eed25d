// The finish cup deciding a level on a real physics world: balls fall into its trigger, gates and
// the course's bounds take balls out of play, and the events and their times are read back.
#include "game/gameplay/BallsDivide.h"
#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/BallsSubstractive.h"
#include "game/gameplay/CourseBounds.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/FinishRope.h"
#include "game/gameplay/FinishTrigger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypes.h"
#include "game/ui/effects/ScoreFeedbackMessage.h"
#include "tests/game/gameplay/GameplayFixture.h"

#include <gmock/gmock.h>

using namespace gameplay_test;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr glm::vec2 kCupAt{1, -2};

class CupTest : public GameplayTest {
protected:
    CupTest() {
        // The cup: a solid floor (the trampoline's object) with the trigger volume just above it.
        finish = &*Build("Cup", kCupAt - glm::vec2(0, 0.6f), [](engine::GameObject& o) {
                      o.AddComponent<engine::BoxCollider2D>()->size = {2.4f, 0.2f};
                  }).AddComponent<Finish>();
        trigger = Build("Trigger", kCupAt, [&](engine::GameObject& o) {
                      auto* box = o.AddComponent<engine::BoxCollider2D>();
                      box->size = {2.0f, 1.0f};
                      box->isTrigger = true;
                      o.AddComponent<FinishTrigger>()->finish = finish;
                  }).GetComponent<FinishTrigger>();
        Build("Rope", {kCupAt.x, kCupAt.y + 3}, [&](engine::GameObject& o) {
            auto* rope = o.AddComponent<FinishRope>();
            rope->label = o.AddComponent<engine::TextLabel>();
            ropeLabel = rope->label.Get();
        });
    }

    // `count` balls above the cup, 0.8 apart in height, so that they land one by one, and side by
    // side, so that up to six lie on its floor inside the trigger.
    void DropIntoCup(int count, float firstHeight = 1.5f) {
        for (int i = 0; i < count; ++i) {
            const float step = static_cast<float>(i);
            BallAt({kCupAt.x - 0.75f + 0.3f * static_cast<float>(i % 6), kCupAt.y + firstHeight + 0.8f * step});
        }
    }
    // A ball far beside the cup, resting on a ledge: in play, and never landing.
    void BallInPlayElsewhere(float x = -8) {
        Wall("Ledge", {x, -1}, {1, 0.2f});
        BallAt({x, -0.7f});
    }
    void Play(int32_t ballsStartCount, int32_t amountBallsToWin) {
        Spawned(Level(ballsStartCount, amountBallsToWin));
        Started();
    }
    std::vector<int32_t> Totals() const {
        std::vector<int32_t> out;
        for (const Delivered& d : Of("ScoreAdded")) out.push_back(d.totalScore);
        return out;
    }
    // Seconds from the first event of type `from` to the first LevelFinished.
    float DelayToFinish(std::string_view from) const {
        return Of("LevelFinished").at(0).at - Of(from).at(0).at;
    }

    Finish* finish = nullptr;
    FinishTrigger* trigger = nullptr;
    engine::TextLabel* ropeLabel = nullptr;
};

struct LandingCase {
    const char* name;
    int32_t amountBallsToWin;
    int cupBalls;       // falling into the cup
    bool ballElsewhere; // one more ball in play that never lands
    std::vector<int32_t> totals;
    std::vector<std::string> decision;  // LevelWin / LevelFailed / LevelFinished, in order
    std::optional<LevelResult> result;
    int32_t finishedScore;
    std::string ropeLabel;
};

void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }

class LandingTest : public CupTest, public testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, EveryLandingScoresAndTheCupDecidesOnce) {
    const LandingCase& c = GetParam();
    GameState::Default().Get<LevelIndexSavable>()->SetValue(3);
    if (c.ballElsewhere) BallInPlayElsewhere();
    Play(0, c.amountBallsToWin);
    DropIntoCup(c.cupBalls);
    Seconds(6);

    EXPECT_THAT(Totals(), ElementsAreArray(c.totals));
    EXPECT_THAT(Sequence({"LevelWin", "LevelFailed", "LevelFinished"}), ElementsAreArray(c.decision));
    EXPECT_EQ(ropeLabel->Text(), c.ropeLabel);
    for (const Delivered& d : Of("ScoreAdded")) {
        // Inside the trigger (2 x 1 about the cup), a ball's radius allowed for.
        EXPECT_NEAR(d.sourcePosition.x, kCupAt.x, 1.0f + 0.15f) << "points are shown where the ball lands";
        EXPECT_NEAR(d.sourcePosition.y, kCupAt.y, 0.5f + 0.15f) << "points are shown where the ball lands";
        EXPECT_EQ(d.sourcePosition.z, 0.0f);
    }
    if (!c.result) return;
    const Delivered finished = Of("LevelFinished").at(0);
    EXPECT_EQ(finished.result, c.result);
    EXPECT_EQ(finished.totalScore, c.finishedScore);
    EXPECT_EQ(finished.levelIndex, 3);
    EXPECT_NEAR(DelayToFinish(c.decision.front()), 2.0f, kOneFrame);
    const bool won = c.result == LevelResult::Completed;
    EXPECT_TRUE(log.Contains(std::string("[Pallex] GameFinished level=3 completed=") + (won ? "true" : "false") +
                                 " score=" + std::to_string(c.finishedScore),
                             engine::LogLevel::Log));
}

INSTANTIATE_TEST_SUITE_P(
    Cup, LandingTest,
    testing::Values(
        LandingCase{"FourOfFourWin", 4, 4, false, {1, 2, 3, 4}, {"LevelWin", "LevelFinished"},
                    LevelResult::Completed, 4, "4 / 4"},
        // The last ball in play lands as the third of four.
        LandingCase{"ThreeOfFourLose", 4, 3, false, {1, 2, 3}, {"LevelFailed", "LevelFinished"},
                    LevelResult::Failed, 3, "3 / 4"},
        // Balls landing after the win still score, and the empty list then is no loss.
        LandingCase{"SixLandWhereFourWin", 4, 6, false, {1, 2, 3, 4, 5, 6}, {"LevelWin", "LevelFinished"},
                    LevelResult::Completed, 6, "6 / 4"},
        LandingCase{"OneOfOneWins", 1, 1, false, {1}, {"LevelWin", "LevelFinished"}, LevelResult::Completed, 1, "1 / 1"},
        // A ball still in play keeps the level open.
        LandingCase{"ThreeOfFourWithABallInPlay", 4, 3, true, {1, 2, 3}, {}, std::nullopt, 0, "3 / 4"}),
    [](const testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

// Four to win and six in play: the two left over are still about when the level finishes, and go
// with it, as does the spawner's remainder.
TEST_F(CupTest, TheWinEndsTheLevelForTheBallsStillInPlay) {
    BallInPlayElsewhere(-8);
    BallInPlayElsewhere(-6);
    Build("Spawner", {8, 8}, [&](engine::GameObject& o) {
        auto* spawner = o.AddComponent<BallsSpawner>();
        spawner->ballTemplate = ballTemplate;
        spawner->spawnInterval = 1.5f;
    });
    Wall("SpawnerLedge", {8, 7}, {1, 0.2f});
    Play(20, 4);
    DropIntoCup(4);
    Seconds(6);

    const auto finished = Of("LevelFinished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].result, LevelResult::Completed);
    EXPECT_EQ(finished[0].totalScore, 4);
    EXPECT_FALSE(GameManager::Instance()->isPlay);
    EXPECT_EQ(InPlay(), 0u);
    EXPECT_TRUE(ActiveScene().FindObjectsOfType<Ball>(true).empty()) << "balls outlived their level";
    EXPECT_FALSE(BallsSpawner::AnyBallsToSpawn());
}

TEST_F(CupTest, TheSameBallEnteringTwiceIsCountedOnce) {
    BallInPlayElsewhere();
    Play(0, 2);
    engine::GameObject& ball = BallAt({kCupAt.x, kCupAt.y});
    Frames(3);
    ball.GetTransform().SetPosition({kCupAt.x + 4, kCupAt.y, 0});  // out of the trigger
    Frames(3);
    ball.GetTransform().SetPosition({kCupAt.x, kCupAt.y, 0});  // and in again
    Seconds(1);
    EXPECT_THAT(Totals(), ElementsAre(1));
}

// The floating score of a landing rises from the cup, on screen: the point the cup reports is
// where the ball landed.
TEST_F(CupTest, TheFloatingScoreRisesFromTheCupOnScreen) {
    engine::RegisterUITypes();
    Rt().AddSystem<engine::UISystem>();
    engine::GameObject* canvas = ActiveScene().CreateGameObject("FeedbackCanvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    ScoreFeedbackMessage* messages = nullptr;
    Build("ScoreMessages", {0, 0}, [&](engine::GameObject& o) {
        o.AddComponent<engine::RectTransform>();
        engine::GameObject* text = ActiveScene().CreateGameObject("Message", &o.GetTransform());
        auto* rect = text->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        text->AddComponent<engine::Text>();
        messages = o.AddComponent<ScoreFeedbackMessage>();
    }, &canvas->GetTransform());
    BallInPlayElsewhere();
    Play(0, 4);
    Frames(1);
    BallAt({kCupAt.x, kCupAt.y + 1.0f});
    for (int frame = 0; frame < 120 && Totals().empty(); ++frame) Frames(1);
    ASSERT_THAT(Totals(), ElementsAre(1));

    const engine::Transform& pool = messages->GetTransform();
    ASSERT_EQ(pool.Children().size(), 2u) << "the template and the one copy shown";
    const auto* shown = pool.Children()[1]->GetGameObject().GetComponent<engine::RectTransform>();
    const glm::vec2 at = shown->anchoredPosition, half = canvas->GetComponent<engine::Canvas>()->Size() / 2.0f;
    EXPECT_LT(std::abs(at.x), half.x) << "off screen at " << at.x << ", " << at.y;
    EXPECT_LT(std::abs(at.y), half.y) << "off screen at " << at.x << ", " << at.y;
    // Within a ball's landing room of the cup (about 1 world unit, 192 canvas units at this view).
    const glm::vec2 cup = messages->CanvasPosition({kCupAt, 0.0f});
    EXPECT_NEAR(at.x, cup.x, 250.0f);
    EXPECT_NEAR(at.y, cup.y, 250.0f);
}

// The trampoline bends by 1 / amountBallsToWin with each ball, and the winning ball freezes it
// at the bend reached before it.
TEST_F(CupTest, EachLandingBendsTheTrampolineAndTheWinFreezesIt) {
    engine::GameObject& part = Build("Part", {0, 5}, [](engine::GameObject&) {});
    engine::GameObject& bent = Build("Bent", {0, 9}, [](engine::GameObject&) {});
    finish->trampolineStraight = {&part.GetTransform()};
    finish->trampolineBent = {&bent.GetTransform()};
    Frames(1);
    Play(0, 4);
    std::vector<float> heights;  // of the moving part at each landing's next frame
    bool enabledAtWin = true;
    float weightAtWin = 0;
    DropIntoCup(4);
    size_t seen = 0;
    for (int frame = 0; frame < 100 && heights.size() < 4; ++frame) {
        Frames(1);
        if (Count("ScoreAdded") != seen) {
            seen = Count("ScoreAdded");
            Frames(1);
            heights.push_back(part.GetTransform().Position().y);
            enabledAtWin = finish->Enabled();
            weightAtWin = finish->weight;
        }
    }
    ASSERT_EQ(heights.size(), 4u);
    EXPECT_NEAR(heights[0], 6.0f, 1e-4f);
    EXPECT_NEAR(heights[1], 7.0f, 1e-4f);
    EXPECT_NEAR(heights[2], 8.0f, 1e-4f);
    EXPECT_NEAR(heights[3], 8.0f, 1e-4f) << "the cup is frozen by the win";
    EXPECT_FALSE(enabledAtWin);
    EXPECT_NEAR(weightAtWin, 1.0f, 1e-5f);
}

// What happens after a level is decided changes nothing: one LevelFinished, with the first result.
enum class Later {
    LossReported,
    SubtractingGateTakesLastBall,
    ShellExits,
    LossReportedTwice,
    BallsReachTheWinCount,
    LossReportedAfterTheFinish,
};

struct DecidedCase {
    const char* name;
    bool winFirst;  // the level is first won (one ball lands, of one to win) or lost (a loss is reported)
    Later later;
    std::optional<LevelResult> result;  // of the one LevelFinished; none when the shell's own
    size_t levelFailed;
    size_t levelWin;
};

void PrintTo(const DecidedCase& c, std::ostream* os) { *os << c.name; }

class DecidedOnceTest : public CupTest, public testing::WithParamInterface<DecidedCase> {};

TEST_P(DecidedOnceTest, LaterReportsChangeNothing) {
    const DecidedCase& c = GetParam();
    Gate<BallsSubstractive>("Minus", {6, 0}, [](BallsSubstractive& g) { g.countBalls = 1; });
    BallInPlayElsewhere();
    Play(0, c.winFirst ? 1 : 2);
    if (c.winFirst) {
        DropIntoCup(1);
    } else {
        LevelFailed{}.Invoke();  // as a gate that took the last ball would report it
    }
    Seconds(0.9f);
    ASSERT_EQ(Count(c.winFirst ? "LevelWin" : "LevelFailed"), 1u);

    switch (c.later) {
        case Later::LossReported: LevelFailed{}.Invoke(); break;
        case Later::LossReportedTwice:
            LevelFailed{}.Invoke();
            Seconds(0.5f);
            LevelFailed{}.Invoke();
            break;
        case Later::SubtractingGateTakesLastBall:
            // The ball beside the cup is the last in play; send it through the gate.
            for (const auto& ball : GameManager::balls) ball->GetTransform().SetPosition({6, 1.2f, 0});
            break;
        case Later::ShellExits: LevelFinished{0, LevelResult::Exited, 0}.Invoke(); break;
        case Later::BallsReachTheWinCount: DropIntoCup(2); break;
        case Later::LossReportedAfterTheFinish:
            Seconds(2);
            ASSERT_EQ(Count("LevelFinished"), 1u);
            LevelFailed{}.Invoke();
            break;
    }
    Seconds(5);

    const auto finished = Of("LevelFinished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].result, c.result ? *c.result : LevelResult::Exited);
    EXPECT_EQ(Count("LevelFailed"), c.levelFailed);
    EXPECT_EQ(Count("LevelWin"), c.levelWin);
    if (c.result) {
        EXPECT_NEAR(DelayToFinish(c.winFirst ? "LevelWin" : "LevelFailed"), 2.0f, kOneFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cup, DecidedOnceTest,
    testing::Values(DecidedCase{"WonThenLossReported", true, Later::LossReported, LevelResult::Completed, 1, 1},
                    DecidedCase{"WonThenGateTakesTheLastBall", true, Later::SubtractingGateTakesLastBall,
                                LevelResult::Completed, 1, 1},
                    DecidedCase{"WonThenShellExitsBeforeTheFinish", true, Later::ShellExits, std::nullopt, 0, 1},
                    DecidedCase{"LostThenLossReportedTwice", false, Later::LossReportedTwice, LevelResult::Failed, 3, 0},
                    DecidedCase{"LostThenBallsReachTheWinCount", false, Later::BallsReachTheWinCount,
                                LevelResult::Failed, 1, 0},
                    DecidedCase{"LostThenShellExitsBeforeTheFinish", false, Later::ShellExits, std::nullopt, 1, 0},
                    DecidedCase{"WonAndFinishedThenLossReported", true, Later::LossReportedAfterTheFinish,
                                LevelResult::Completed, 1, 1},
                    DecidedCase{"LostAndFinishedThenLossReported", false, Later::LossReportedAfterTheFinish,
                                LevelResult::Failed, 2, 0}),
    [](const testing::TestParamInfo<DecidedCase>& info) { return std::string(info.param.name); });

// A level whose last ball leaves play without landing, with nothing left to spawn, is lost once
// through the cup's own path.
enum class Gone { DividedAway, FellOutOfTheCourse, NeverHadABall };

struct EndCase {
    const char* name;
    Gone how;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class LevelEndsTest : public CupTest, public testing::WithParamInterface<EndCase> {};

TEST_P(LevelEndsTest, TheLastBallGoneWithoutLandingLosesTheLevelOnce) {
    switch (GetParam().how) {
        case Gone::DividedAway:
            Gate<BallsDivide>("Divide", {6, 0}, [](BallsDivide& g) { g.countBalls = 2; });
            BallAt({6, 1.2f});
            break;
        case Gone::FellOutOfTheCourse:
            Build("Course", {0, 0}, [](engine::GameObject& o) { o.AddComponent<CourseBounds>()->size = {20, 10}; });
            BallAt({8, 0});
            break;
        case Gone::NeverHadABall: break;
    }
    Play(0, 2);
    Seconds(5);
    EXPECT_EQ(InPlay(), 0u);
    EXPECT_THAT(Sequence({"LevelWin", "LevelFailed", "LevelFinished"}), ElementsAre("LevelFailed", "LevelFinished"));
    EXPECT_EQ(Of("LevelFinished").at(0).result, LevelResult::Failed);
    EXPECT_NEAR(DelayToFinish("LevelFailed"), 2.0f, kOneFrame);
}

INSTANTIATE_TEST_SUITE_P(Cup, LevelEndsTest,
                         testing::Values(EndCase{"DividedAway", Gone::DividedAway},
                                         EndCase{"FellOutOfTheCourse", Gone::FellOutOfTheCourse},
                                         EndCase{"NeverHadABall", Gone::NeverHadABall}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(CupTest, NothingIsDecidedBeforeTheLevelStarts) {
    Spawned(Level(0, 2));
    Seconds(3);
    EXPECT_EQ(Count("LevelFailed"), 0u);
    EXPECT_EQ(Count("LevelFinished"), 0u);
}

// The spawner drops one ball a second straight into the cup: each landing empties the list of
// balls in play while more are coming, which is no loss.
TEST_F(CupTest, ALandingThatEmptiesTheListWhileBallsAreComingIsNoLoss) {
    Build("Spawner", {kCupAt.x, kCupAt.y + 1.5f}, [&](engine::GameObject& o) {
        auto* spawner = o.AddComponent<BallsSpawner>();
        spawner->ballTemplate = ballTemplate;
        spawner->spawnInterval = 1.0f;
    });
    Play(3, 3);
    Seconds(5);
    EXPECT_THAT(Totals(), ElementsAre(1, 2, 3));
    EXPECT_THAT(Sequence({"LevelWin", "LevelFailed", "LevelFinished"}), ElementsAre("LevelWin", "LevelFinished"));
    EXPECT_EQ(Of("LevelFinished").at(0).result, LevelResult::Completed);
}

}  // namespace
