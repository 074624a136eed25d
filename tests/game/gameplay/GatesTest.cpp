// The four arithmetic gates on a real physics world: balls fall one after another through a gate,
// and the balls in play, the gate's label and whether the gate is still there are read afterwards.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/SFX.h"
#include "game/gameplay/BallsAdding.h"
#include "game/gameplay/BallsDivide.h"
#include "game/gameplay/BallsMultiplier.h"
#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/BallsSubstractive.h"
#include "tests/game/gameplay/GameplayFixture.h"

#include <gmock/gmock.h>

using namespace gameplay_test;

namespace {

enum class Kind { Adding, Multiplying, Dividing, Subtracting };

class GateTest : public GameplayTest {
protected:
    // The gate at the origin; its label and its own object.
    engine::TextLabel* label = nullptr;
    engine::GameObject* gate = nullptr;

    void MakeGate(Kind kind, int32_t count) {
        auto set = [&](auto& g) {
            if constexpr (requires { g.countBalls; }) {
                g.countBalls = count;
            } else {
                g.count = count;
            }
            label = g.label.Get();
            gate = &g.GetGameObject();
        };
        switch (kind) {
            case Kind::Adding: set(Gate<BallsAdding>("Gate", {0, 0}, [](BallsAdding&) {})); break;
            case Kind::Multiplying: set(Gate<BallsMultiplier>("Gate", {0, 0}, [](BallsMultiplier&) {})); break;
            case Kind::Dividing: set(Gate<BallsDivide>("Gate", {0, 0}, [](BallsDivide&) {})); break;
            case Kind::Subtracting: set(Gate<BallsSubstractive>("Gate", {0, 0}, [](BallsSubstractive&) {})); break;
        }
    }
    size_t InactiveBalls() {
        return ActiveScene().FindObjectsOfType<Ball>(true).size() - ActiveScene().FindObjectsOfType<Ball>().size();
    }
};

struct GateCase {
    const char* name;
    Kind kind;
    int32_t count;            // countBalls, or count of the multiplying gate
    int balls;                // dropped through the gate, one after another
    std::string labelBefore;  // before the first ball
    size_t inPlayAfter;
    std::string labelAfter;   // when the gate remains
    bool gateRemains;
    bool pulses;
    size_t inactiveBallsAfter = 0;  // replaced by a multiplying gate, kept until the level ends
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class GateArithmeticTest : public GateTest, public testing::WithParamInterface<GateCase> {};

TEST_P(GateArithmeticTest, BallsInPlayLabelAndGateAfterTheBallsHavePassed) {
    const GateCase& c = GetParam();
    MakeGate(c.kind, c.count);
    engine::Ref<engine::GameObject> gateRef(gate);
    engine::Ref<engine::TextLabel> labelRef(label);
    Frames(1);  // the label is written before the gate's first frame
    EXPECT_EQ(label->Text(), c.labelBefore);

    // A column of balls falling together: they stay 0.8 apart, so they pass the gate one by one.
    for (int i = 0; i < c.balls; ++i) BallAt({0, 1.5f + 0.8f * static_cast<float>(i)});
    float largestLabel = 1;
    for (float t = 0; t < 2.5f; t += kFrame) {
        Frames(1);
        if (labelRef) largestLabel = std::max(largestLabel, labelRef->GetTransform().LocalScale().x);
    }

    EXPECT_EQ(InPlay(), c.inPlayAfter);
    EXPECT_EQ(gateRef.Get() != nullptr, c.gateRemains);
    if (c.gateRemains) {
        EXPECT_EQ(label->Text(), c.labelAfter);
    }
    EXPECT_EQ(largestLabel > 1.2f, c.pulses) << "largest label scale " << largestLabel;
    for (const auto& ball : GameManager::balls) EXPECT_TRUE(ball->ActiveSelf()) << "a ball in play is inactive";
    EXPECT_EQ(InactiveBalls(), c.inactiveBallsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GateArithmeticTest,
    testing::Values(
        // Each of the first N balls becomes two; the gate goes with the N-th; later balls pass as they are.
        GateCase{"AddingThreeWithFourBalls", Kind::Adding, 3, 4, "+ 3", 7, "", false, true},
        GateCase{"AddingThreeWithTwoBalls", Kind::Adding, 3, 2, "+ 3", 4, "+ 1", true, true},
        GateCase{"AddingZeroGoesOnTheFirstBall", Kind::Adding, 0, 2, "+ 0", 2, "", false, false},
        GateCase{"AddingNegativeNeverActsAndStays", Kind::Adding, -1, 2, "+ -1", 2, "+ -1", true, false},
        // Every ball is replaced by `count` balls; the replaced one is inactive and out of play.
        GateCase{"MultiplyingByTwo", Kind::Multiplying, 2, 3, "X 2", 6, "X 2", true, true, 3},
        GateCase{"MultiplyingByThree", Kind::Multiplying, 3, 1, "X 3", 3, "X 3", true, true, 1},
        // Of every N balls entering, only the N-th passes; the label never pulses.
        GateCase{"DividingByOneLetsAllPass", Kind::Dividing, 1, 3, "1 / 1", 3, "1 / 1", true, false},
        GateCase{"DividingByTwoLetsEverySecondPass", Kind::Dividing, 2, 5, "1 / 2", 2, "1 / 2", true, false},
        GateCase{"DividingByThreeLetsEveryThirdPass", Kind::Dividing, 3, 7, "1 / 3", 2, "1 / 3", true, false},
        GateCase{"DividingByThreeWithTwoBallsLetsNonePass", Kind::Dividing, 3, 2, "1 / 3", 0, "1 / 3", true, false},
        // The first N balls are removed; the gate goes with the N-th.
        GateCase{"SubtractingTwoOfFour", Kind::Subtracting, 2, 4, "- 2", 2, "", false, true},
        GateCase{"SubtractingThreeOfTwo", Kind::Subtracting, 3, 2, "- 3", 0, "- 1", true, true},
        GateCase{"SubtractingZeroGoesOnTheFirstBall", Kind::Subtracting, 0, 2, "- 0", 2, "", false, false}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// The copies a gate makes where a ball left it, and a ball that went through, are not taken for
// new balls by the same gate, however the copies push each other about right under it.
struct OnceCase {
    const char* name;
    Kind kind;
    int32_t count;
    size_t inPlay;
};

void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name; }

class PassingOnceTest : public GateTest, public testing::WithParamInterface<OnceCase> {};

TEST_P(PassingOnceTest, ABallPassingTheGateOnceCountsOnce) {
    const OnceCase& c = GetParam();
    MakeGate(c.kind, c.count);
    Wall("Floor", {0, -0.9f}, {6, 0.2f});
    BallAt({0, 1.2f});
    Seconds(3);
    EXPECT_EQ(InPlay(), c.inPlay);
}

INSTANTIATE_TEST_SUITE_P(Gates, PassingOnceTest,
                         testing::Values(OnceCase{"Adding", Kind::Adding, 5, 2},
                                         OnceCase{"Multiplying", Kind::Multiplying, 4, 4},
                                         OnceCase{"Dividing", Kind::Dividing, 1, 1}),
                         [](const testing::TestParamInfo<OnceCase>& info) { return std::string(info.param.name); });

TEST_F(GameplayTest, CopiesMoveOnWithTheVelocityOfTheBallTheyReplace) {
    engine::PhysicsWorld::Current()->SetGravity({0, 0});
    Gate<BallsMultiplier>("Gate", {0, 0}, [](BallsMultiplier& g) { g.count = 2; });
    BallAt({0, 1.2f}, {0, -3});
    Seconds(0.8f);
    ASSERT_EQ(InPlay(), 2u);
    for (const auto& copy : GameManager::balls) {
        EXPECT_LT(copy->GetTransform().Position().y, -0.4f) << "a copy was not placed where the ball left";
        EXPECT_NEAR(Ball::VelocityOf(*copy).y, -3.0f, 0.5f);
        EXPECT_EQ(&copy->GetTransform().Parent()->GetGameObject(), ActiveScene().Find("GameManager/Balls"));
    }
}

// Only the subtracting gate reports a loss, and only for the very last ball: none left in play and
// none still to drop. (A level whose last ball is divided away is lost by the cup.)
struct LastBallCase {
    const char* name;
    Kind kind;
    bool otherBallInPlay;
    bool ballsStillToSpawn;
    size_t levelFailed;
};

void PrintTo(const LastBallCase& c, std::ostream* os) { *os << c.name; }

class LastBallTest : public GateTest, public testing::WithParamInterface<LastBallCase> {};

TEST_P(LastBallTest, OnlyTheSubtractingGateTakingTheVeryLastBallReportsALoss) {
    const LastBallCase& c = GetParam();
    MakeGate(c.kind, 2);
    if (c.otherBallInPlay) {
        Wall("Ledge", {6, -1}, {1, 0.2f});
        BallAt({6, -0.7f});
    }
    if (c.ballsStillToSpawn) {
        Build("Spawner", {-6, 6}, [&](engine::GameObject& o) {
            auto* spawner = o.AddComponent<BallsSpawner>();
            spawner->ballTemplate = ballTemplate;
            spawner->spawnInterval = 3;
        });
        Wall("Container", {-6, 5}, {1, 0.2f});
        Spawned(Level(2, 1));
        GameManager::DestroyBall(*GameManager::balls.back());  // the spawner's first ball goes; one is still to come
    }
    BallAt({0, 1.2f});
    Seconds(1);
    EXPECT_EQ(Count("LevelFailed"), c.levelFailed);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, LastBallTest,
    testing::Values(LastBallCase{"SubtractingTheLastBall", Kind::Subtracting, false, false, 1},
                    LastBallCase{"SubtractingWithAnotherBallInPlay", Kind::Subtracting, true, false, 0},
                    LastBallCase{"SubtractingWhileBallsAreStillToDrop", Kind::Subtracting, false, true, 0},
                    LastBallCase{"DividingAwayTheLastBall", Kind::Dividing, false, false, 0}),
    [](const testing::TestParamInfo<LastBallCase>& info) { return std::string(info.param.name); });

TEST_F(GameplayTest, GatesIgnoreWhatIsNotABall) {
    Gate<BallsSubstractive>("Minus", {0, 0}, [](BallsSubstractive& g) { g.countBalls = 1; });
    Gate<BallsMultiplier>("Times", {4, 0}, [](BallsMultiplier& g) { g.count = 3; });
    for (float x : {0.0f, 4.0f}) {
        Build("Crate", {x, 1.2f}, [](engine::GameObject& o) {
            o.AddComponent<engine::Rigidbody2D>();
            o.AddComponent<engine::BoxCollider2D>()->size = {0.3f, 0.3f};
        });
    }
    Seconds(1.5f);
    EXPECT_NE(ActiveScene().Find("Minus"), nullptr);
    EXPECT_EQ(InPlay(), 0u);
    EXPECT_EQ(Count("LevelFailed"), 0u);
}

// The pulse: up to `scale` over `scaleDuration` with an out-cubic ease, back to 1 as long again.
TEST_F(GameplayTest, LabelScalerPulsesUpAndBackAndANewPulseStartsOverFromOne) {
    LabelScaler* scaler = nullptr;
    engine::GameObject& label = Build("Label", {0, 0}, [&](engine::GameObject& o) { scaler = o.AddComponent<LabelScaler>(); });
    const auto size = [&] { return label.GetTransform().LocalScale(); };
    ASSERT_FLOAT_EQ(scaler->scale, 1.25f);
    ASSERT_FLOAT_EQ(scaler->scaleDuration, 0.1f);

    scaler->Animate();
    Frames(1);
    // One sixth of the way up on an out-cubic curve: 1 + 0.25 * (1 - (5/6)^3).
    EXPECT_NEAR(size().x, 1.0f + 0.25f * (1.0f - std::pow(5.0f / 6.0f, 3.0f)), 1e-3f);
    EXPECT_EQ(size().x, size().y);
    EXPECT_EQ(size().x, size().z);
    Frames(5);
    EXPECT_NEAR(size().x, 1.25f, 1e-3f);
    Frames(2);
    EXPECT_LT(size().x, 1.25f);
    EXPECT_GT(size().x, 1.0f);

    // A second ball mid-pulse: back to 1 at once, and a whole new pulse from there.
    scaler->Animate();
    EXPECT_EQ(size(), glm::vec3(1.0f));
    Frames(6);
    EXPECT_NEAR(size().x, 1.25f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(size().x, 1.0f, 1e-3f);
    EXPECT_FALSE(scaler->AnimationSequence().IsActive());
}

// With its sound on, a pulse that starts from rest plays the scene's gate sound once; balls
// arriving mid-pulse restart the pulse in silence, so a stream through a gate ticks, not roars.
TEST_F(GameplayTest, ALabelPulseFromRestPlaysTheGateSoundOnce) {
    engine::AudioDevice::Open(engine::AudioMode::Silent);
    engine::GameObject& effects = *ActiveScene().CreateGameObject("SFX");
    effects.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    effects.AddComponent<SFX>()->bonusMode = std::make_shared<const engine::AudioClip>("gate", 22050, 1, std::vector<int16_t>(2205, 1000));
    LabelScaler* scaler = nullptr;
    Build("Label", {0, 0}, [&](engine::GameObject& o) { scaler = o.AddComponent<LabelScaler>(); });
    engine::AudioDevice& device = engine::AudioDevice::Current();

    scaler->Animate();
    EXPECT_EQ(device.ActiveVoiceCount(), 0) << "silent unless its sound is switched on";
    Frames(20);
    scaler->pulseSound = true;
    scaler->Animate();
    scaler->Animate();
    scaler->Animate();
    EXPECT_EQ(device.ActiveVoiceCount(), 1);
    Frames(20);  // the pulse and the sound are over
    EXPECT_EQ(device.ActiveVoiceCount(), 0);
    scaler->Animate();
    EXPECT_EQ(device.ActiveVoiceCount(), 1) << "the next pulse from rest is heard again";
    engine::AudioDevice::Close();
}

}  // namespace
