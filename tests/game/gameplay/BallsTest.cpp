// The balls in play, the spawner that fills the start container, the lid, the start label and the
// finger trail.
#include "engine/core/Template.h"
#include "engine/render/ParticleTrail.h"
#include "engine/render/ShapeRenderer.h"
#include "game/gameplay/BallsMultiplier.h"
#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/BottomLid.h"
#include "game/gameplay/Start.h"
#include "game/gameplay/TrailManager.h"
#include "tests/game/gameplay/GameplayFixture.h"

#include <gmock/gmock.h>

using namespace gameplay_test;

namespace {

TEST_F(GameplayTest, TheListHoldsEachBallOnceAndForgetsOnlyBallsItHolds) {
    engine::GameObject& a = BallAt({0, 0});
    engine::GameObject& b = BallAt({1, 0});
    engine::GameObject* stranger = ActiveScene().CreateGameObject("Stranger");
    // BallAt has already listed both balls, so this adds `a` a second time and the count must stay
    // at 2.
    GameManager::AddBall(a);
    EXPECT_EQ(InPlay(), 2u);
    GameManager::RemoveBall(*stranger);
    EXPECT_EQ(InPlay(), 2u);
    GameManager::RemoveBall(a);
    // Stops the test on a wrong count, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(InPlay(), 1u);
    EXPECT_EQ(GameManager::balls.front().Get(), &b);
    EXPECT_TRUE(log.Contains("[GameManager] Balls in play: 1", engine::LogLevel::Debug));
}

// What ends a level's balls: its result, or the level being replaced without one (a level chosen
// on the level-select slider).
struct LevelEndCase {
    const char* name;
    // The event that ends the level, kept as a callable so that both endings run through the same
    // test body.
    std::function<void()> end;
};

void PrintTo(const LevelEndCase& c, std::ostream* os) { *os << c.name; }

class LevelEnd : public GameplayTest, public testing::WithParamInterface<LevelEndCase> {};

TEST_P(LevelEnd, PlayFlagRunsFromLevelStartedToTheLevelsEndWhichTakesEveryBallAway) {
    GameManager* manager = GameManager::Instance();
    EXPECT_FALSE(manager->isPlay);
    // The ball dropped from 1.2 above falls through this gate within the second that follows. With
    // a count of 2 it is replaced by two new balls, which gives two in play but three Ball
    // objects, the replaced one being inactive.
    Gate<BallsMultiplier>("Times", {0, 0}, [](BallsMultiplier& g) { g.count = 2; });
    BallAt({0, 1.2f});
    Started();
    EXPECT_TRUE(manager->isPlay);
    Seconds(1);
    ASSERT_EQ(InPlay(), 2u);
    ASSERT_EQ(ActiveScene().FindObjectsOfType<Ball>(true).size(), 3u);  // one of them replaced and inactive

    GetParam().end();
    EXPECT_FALSE(manager->isPlay);
    // Checked before another frame runs: the list is emptied while the event is being delivered,
    // whereas the objects themselves are looked for one frame later.
    EXPECT_EQ(InPlay(), 0u);
    Frames(1);
    // The `true` includes inactive objects, so the ball the gate replaced has to be gone as well.
    EXPECT_TRUE(ActiveScene().FindObjectsOfType<Ball>(true).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelEnd,
                         testing::Values(LevelEndCase{"Finished", [] { LevelFinished{0, LevelResult::Failed, 0}.Invoke(); }},
                                         LevelEndCase{"ReplacedWithoutFinishing", [] { LevelTransitionStarted{}.Invoke(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// One spawner run. The length of spawnTimes is also the number of balls expected, and an empty
// finishedAfter lets the run go on undisturbed.
struct SpawnCase {
    const char* name;
    int32_t ballsStartCount;
    float spawnInterval;
    std::optional<float> finishedAfter;  // LevelFinished this many seconds after LevelSpawned
    std::vector<float> spawnTimes;       // seconds after LevelSpawned
};

void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

class SpawnerTest : public GameplayTest, public testing::WithParamInterface<SpawnCase> {
protected:
    // Builds the spawner at height 7 with a wall beneath it at height 6, so that the dropped balls
    // stay close by while they are counted.
    BallsSpawner& MakeSpawner(float interval) {
        BallsSpawner* made = nullptr;
        Build("Spawner", {2, 7}, [&](engine::GameObject& o) {
            made = o.AddComponent<BallsSpawner>();
            made->ballTemplate = ballTemplate;
            made->spawnInterval = interval;
        });
        // Spawned balls rest in a container, as in a level.
        Wall("Container", {2, 6}, {3, 0.2f});
        return *made;
    }
    // Game times at which the number of balls in play grew, relative to `from`.
    std::vector<float> WatchSpawns(float seconds, float from, std::optional<float> finishAt = {}) {
        // Samples the list after each frame, so a time can be up to one frame later than the spawn
        // was due. Several balls in one frame give one entry each.
        std::vector<float> times;
        size_t before = InPlay();
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            // The small margin absorbs rounding in the summed frame times, which could otherwise
            // delay the finish by a frame. The event goes out before the frame is run, and the
            // reset keeps it from being sent again.
            if (finishAt && Now() - from >= *finishAt - 1e-4f) {
                LevelFinished{0, LevelResult::Exited, 0}.Invoke();
                finishAt.reset();
            }
            Frames(1);
            for (size_t i = before; i < InPlay(); ++i) times.push_back(Now() - from);
            // Follows the count down as well as up. When LevelFinished empties the list this drops
            // to 0 without an entry, so a ball spawned after the finish would still be noticed.
            before = InPlay();
        }
        return times;
    }
};

TEST_P(SpawnerTest, BallsLeaveTheSpawnerOneEveryIntervalFromTheMomentTheLevelIsSpawned) {
    const SpawnCase& c = GetParam();
    MakeSpawner(c.spawnInterval);
    Frames(1);
    // Read before LevelSpawned is sent, so that a ball spawned during its delivery belongs to time
    // 0.
    const float spawnedAt = Now();
    Spawned(Level(c.ballsStartCount, 1));
    std::vector<float> times(InPlay(), 0.0f);  // spawned inside the LevelSpawned delivery
    // WatchSpawns sees growth from here on, so the two parts add up. With four balls half a second
    // apart, the delivery gives {0} and the watch adds 0.5, 1.0 and 1.5.
    for (float t : WatchSpawns(4, spawnedAt, c.finishedAfter)) times.push_back(t);

    // The loop below indexes both lists by the same i, so unequal lengths must end the test here.
    ASSERT_EQ(times.size(), c.spawnTimes.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.spawnTimes[i], kOneFrame) << "ball " << i;
    for (const auto& ball : GameManager::balls) {
        EXPECT_EQ(ball->GetTransform().Parent(), GameManager::Instance()->ballsTransform.Get());
        EXPECT_TRUE(ball->CompareTag("Ball"));
    }
}

// In the last case balls leave at 0, 0.5 and 1.0 and the finish comes at 1.2, before the one due
// at 1.5. The watch lasts 4 seconds, long enough for all six, the last at 2.5, had the spawner
// kept going.
INSTANTIATE_TEST_SUITE_P(
    Balls, SpawnerTest,
    testing::Values(SpawnCase{"NoBalls", 0, 0.5f, std::nullopt, {}},
                    SpawnCase{"OneBallAtOnce", 1, 0.5f, std::nullopt, {0}},
                    SpawnCase{"FourBallsHalfASecondApart", 4, 0.5f, std::nullopt, {0, 0.5f, 1.0f, 1.5f}},
                    SpawnCase{"LevelFinishedStopsTheSpawner", 6, 0.5f, 1.2f, {0, 0.5f, 1.0f}}),
    [](const testing::TestParamInfo<SpawnCase>& info) { return std::string(info.param.name); });

TEST_F(SpawnerTest, ANewLevelStartsOverFromItsOwnCount) {
    BallsSpawner& spawner = MakeSpawner(0.5f);
    Spawned(Level(6, 1));
    // Long enough for the balls at 0 and 0.5 but not the one at 1.0, so the first level ends with
    // four of its six still to come.
    Seconds(0.6f);
    ASSERT_EQ(InPlay(), 2u);
    LevelFinished{0, LevelResult::Failed, 0}.Invoke();
    Frames(1);
    const float spawnedAt = Now();
    Spawned(Level(2, 1));
    // ballsCount is what is left to spawn: the new level's two less the one dropped during
    // delivery. Any of the four left over from the first level would show here.
    EXPECT_EQ(spawner.ballsCount, 1);
    std::vector<float> times(InPlay(), 0.0f);
    for (float t : WatchSpawns(3, spawnedAt)) times.push_back(t);
    // Exactly two entries in three seconds: a leftover timer or count from the first level would
    // add a ball or shift the second one.
    EXPECT_THAT(times, testing::ElementsAre(0.0f, testing::FloatNear(0.5f, kOneFrame)));
    // Each ball comes from the spawner's position.
    for (const auto& ball : GameManager::balls) EXPECT_NEAR(ball->GetTransform().Position().x, 2.0f, 0.2f);
}

// A lid by itself, with a box collider for the injected pointer to hit. It starts at x = 0, so its
// x reads directly as the distance slid.
class LidTest : public GameplayTest {
protected:
    LidTest() {
        lid = &Build("Lid", {0, 2}, [](engine::GameObject& o) {
                   o.AddComponent<engine::BoxCollider2D>()->size = {2, 0.3f};
                   o.AddComponent<BottomLid>();
               }).GetTransform();
        Frames(1);
    }
    void Press() {
        // Worked out anew for each press, because the lid has moved since the last one and a fixed
        // screen point would miss it.
        const glm::vec3 at = engine::Camera::Main()->WorldToScreenPoint(lid->Position());
        engine::Input::InjectPointerDown({at.x, at.y});
        engine::Input::InjectPointerUp({at.x, at.y});
        Frames(2);
    }
    engine::Transform* lid = nullptr;
};

TEST_F(LidTest, APressWhilePlayingSlidesTheLidFourUnitsInHalfASecondAndEachPressAddsFour) {
    Press();
    // Twice the length of a slide, so a lid wrongly set off by the early press would have had time
    // to show it.
    Seconds(1);
    EXPECT_EQ(lid->Position().x, 0.0f) << "a press before the level has started moved the lid";

    Started();
    Press();
    // The bounds below only say that the lid is under way, neither still near its start nor
    // already there, and leave the shape of the motion open.
    Seconds(0.2f);
    EXPECT_GT(lid->Position().x, 0.5f);
    EXPECT_LT(lid->Position().x, 4.0f);
    // Together with the 0.2 seconds above and the frames run inside Press, this takes the slide
    // past its half second, so the lid must have come to rest exactly at 4.
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(lid->Position().x, 4.0f);
    EXPECT_FLOAT_EQ(lid->Position().y, 2.0f);

    Press();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(lid->Position().x, 8.0f);
}

// The game's own start container and side wall, placed as every course places them: the opened
// lid slides into the side wall, drawn under it, never over it, and never out beyond it, however
// often it is pressed; the container's opening is clear.
TEST_F(GameplayTest, TheOpenedLidGoesUnderTheSideWallAndStopsInIt) {
    // The identity rotation: glm's quaternion constructor takes w first.
    const glm::quat upright(1, 0, 0, 0);
    engine::Instantiate(*Rt().Assets().LoadTemplate("levels/parts/start.json"), {0, 3.5f, 0}, upright);
    engine::GameObject* side = engine::Instantiate(*Rt().Assets().LoadTemplate("templates/wall.json"), {4.35f, 0.1f, 0}, upright);
    side->GetTransform().SetLocalScale({0.3f, 16.8f, 1});
    engine::GameObject& lid = *ActiveScene().Find("Start/Lid");
    Frames(1);
    Started();
    // Each press gets a full second to finish. At four units a press a free lid would travel 12
    // units, well past the side wall centred at x = 4.35, so stopping there has to come from the
    // lid itself.
    for (int press = 0; press < 3; ++press) {
        engine::InputSystem::PressObject(lid);
        Seconds(1);
    }
    ASSERT_GT(lid.GetTransform().Position().x, 2.0f) << "the lid did not open";

    // The lower-left and upper-right corners of an object's drawn rectangle: its shape's size
    // times its world scale, halved, either side of its position. Rotation is left out, which
    // suits the upright parts used here.
    const auto drawn = [](const engine::GameObject& o) {
        const auto* shape = o.GetComponent<engine::ShapeRenderer>();
        const glm::vec2 half = shape->size * glm::vec2(o.GetTransform().LossyScale()) * 0.5f;
        const glm::vec2 at(o.GetTransform().Position());
        return std::pair{at - half, at + half};
    };
    const auto [lidMin, lidMax] = drawn(lid);
    const auto [wallMin, wallMax] = drawn(*side);
    // Strict comparisons, so rectangles that merely touch along an edge don't count as
    // overlapping. Without an overlap the drawing order checked next would prove nothing.
    ASSERT_TRUE(lidMax.x > wallMin.x && lidMin.x < wallMax.x && lidMax.y > wallMin.y && lidMin.y < wallMax.y)
        << "the lid no longer reaches the wall: this check has nothing to look at";
    // The higher sortingOrder is drawn later and so on top.
    EXPECT_GT(side->GetComponent<engine::ShapeRenderer>()->sortingOrder, lid.GetComponent<engine::ShapeRenderer>()->sortingOrder)
        << "the opened lid is drawn over the side wall";
    EXPECT_LE(lidMax.x, wallMax.x) << "the opened lid sticks out beyond the side wall";
    const auto [containerWallMin, containerWallMax] = drawn(*ActiveScene().Find("Start/WallR"));
    // The lid's left edge must have passed the left edge of the container's right wall, which
    // leaves nothing of the lid under the gap between the walls.
    EXPECT_GE(lidMin.x, containerWallMin.x) << "the opened lid still hangs under the container's opening";
}

TEST_F(GameplayTest, StartLabelShowsTheBallsTheLevelStartsWith) {
    engine::TextLabel* label = nullptr;
    Build("Start", {0, 6}, [&](engine::GameObject& o) {
        label = o.AddComponent<engine::TextLabel>();
        o.AddComponent<Start>()->label = label;
    });
    // The second count checks that the label is replaced by each new level, and that nought is
    // shown as "0" rather than left blank or stale.
    for (int32_t count : {12, 0}) {
        Spawned(Level(count, 1));
        EXPECT_EQ(label->Text(), std::to_string(count));
    }
}

// The game's own start container: its label counts down the balls still to drop as they fall out
// of the opened container, and never up.
TEST_F(GameplayTest, TheStartLabelCountsDownTheBallsLeftToDrop) {
    engine::Instantiate(*Rt().Assets().LoadTemplate("levels/parts/start.json"), {0, 3.5f, 0}, glm::quat(1, 0, 0, 0));
    const engine::TextLabel& label = *ActiveScene().Find("Start/Label")->GetComponent<engine::TextLabel>();
    Frames(1);
    Spawned(Level(6, 1));
    std::vector<std::string> shown;
    // Notes the label's text only when it differs from the last one noted. `shown` is shared by
    // both watches, so it becomes the sequence of values from the filling to the end of the drop.
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            if (shown.empty() || shown.back() != label.Text()) shown.push_back(label.Text());
        }
    };
    watch(2);
    EXPECT_THAT(shown, testing::ElementsAre("6")) << "while the container fills, all six are still to drop";
    // All six balls have left the spawner by now, yet the label still reads 6: it counts balls
    // leaving the container, not balls leaving the spawner.
    ASSERT_EQ(InPlay(), 6u);
    Started();
    engine::InputSystem::PressObject(*ActiveScene().Find("Start/Lid"));
    watch(3);
    // Asks for at least one value between the first "6" and the final "0".
    ASSERT_GT(shown.size(), 2u) << "the count went straight to nought";
    EXPECT_EQ(shown.back(), "0");
    // Repeats were already dropped by the watch, so each entry must be strictly lower than the one
    // before. A text that isn't a number makes stoi throw and fails the test.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i]), std::stoi(shown[i - 1])) << "counted up";
}

// A finger still down when the level ends: its trail ends with the level, so the first touch of
// the next level starts a fresh trail there instead of a streak from where the last one ended.
TEST_F(GameplayTest, TrailEndsWithTheLevelEvenWhileTheFingerIsDown) {
    engine::ParticleTrail* effect = nullptr;
    // The callback fills in `effect`, which the manager built next takes as its trail, so the two
    // must be built in this order.
    Build("Trail", {0, 0}, [&](engine::GameObject& o) { effect = o.AddComponent<engine::ParticleTrail>(); });
    Build("TrailManager", {0, 0}, [&](engine::GameObject& o) { o.AddComponent<TrailManager>()->trail = effect; });
    const engine::Camera& view = *engine::Camera::Main();
    const glm::vec3 first = view.WorldToScreenPoint({2, 2, 0});
    const glm::vec3 second = view.WorldToScreenPoint({-2, -2, 0});

    Started();
    engine::Input::InjectPointerDown({first.x, first.y});
    Frames(2);
    ASSERT_TRUE(effect->IsPlaying());
    // Sent while the pointer is still down. The release comes after the check, so it can't be what
    // stopped the trail.
    LevelFinished{0, LevelResult::Completed, 1}.Invoke();
    Frames(1);
    EXPECT_FALSE(effect->IsPlaying()) << "the trail outlived its level";
    engine::Input::InjectPointerUp({first.x, first.y});
    Frames(1);

    // Removes what the first level's trail left behind, so that the particle count below belongs
    // to the new touch alone.
    effect->Clear();
    Started(1);
    engine::Input::InjectPointerDown({second.x, second.y});
    Frames(1);
    // One frame at the new touch lays a single particle. A trail carried on from (2, 2) would fill
    // the way to (-2, -2) with more.
    ASSERT_EQ(effect->Particles().size(), 1u) << "a streak from the last level's finger";
    EXPECT_NEAR(effect->Particles().front().position.x, -2.0f, 0.02f);
}

TEST_F(GameplayTest, TrailFollowsTheHeldPointerOnTheGamePlaneWhilePlaying) {
    engine::ParticleTrail* effect = nullptr;
    Build("Trail", {0, 0}, [&](engine::GameObject& o) { effect = o.AddComponent<engine::ParticleTrail>(); });
    Build("TrailManager", {0, 0}, [&](engine::GameObject& o) { o.AddComponent<TrailManager>()->trail = effect; });
    const engine::Camera& view = *engine::Camera::Main();
    const glm::vec3 first = view.WorldToScreenPoint({1, 2, 0});
    const glm::vec3 second = view.WorldToScreenPoint({-2, -1, 0});

    // This press comes before the level starts and is released again before it does, so the trail
    // checked later comes from a fresh press during play.
    engine::Input::InjectPointerDown({first.x, first.y});
    Frames(2);
    EXPECT_FALSE(effect->IsPlaying()) << "the trail ran before the level started";
    engine::Input::InjectPointerUp({first.x, first.y});
    Frames(2);

    Started();
    engine::Input::InjectPointerDown({first.x, first.y});
    Frames(1);
    EXPECT_TRUE(effect->IsPlaying());
    // The world point was turned into a screen point for the press, and the trail has to turn it
    // back. The tolerance allows for rounding on the way.
    EXPECT_NEAR(effect->GetTransform().Position().x, 1.0f, 0.02f);
    EXPECT_NEAR(effect->GetTransform().Position().y, 2.0f, 0.02f);
    engine::Input::InjectPointerMove({second.x, second.y});
    Frames(1);
    const glm::vec3 at = effect->GetTransform().Position();
    EXPECT_NEAR(at.x, -2.0f, 0.02f);
    EXPECT_NEAR(at.y, -1.0f, 0.02f);
    // Compared exactly: the trail must lie on the game plane at z = 0, not at some depth taken
    // from the camera.
    EXPECT_EQ(at.z, 0.0f);
    engine::Input::InjectPointerUp({second.x, second.y});
    Frames(1);
    EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace
