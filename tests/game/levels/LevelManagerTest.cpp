// Which level the level manager spawns (designed order, random picks past the end of the list,
// repeats after a failed or abandoned level), what it answers to a start request, how it copes
// with settings and stored progress it cannot use, and the start without a home screen.
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "game/events/LevelEvents.h"
#include "game/levels/CustomLevel.h"
#include "game/levels/LevelAutoStart.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelTypes.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class LevelManagerTest : public testing_support::RuntimeFixture {
protected:
    LevelManagerTest() {
        RegisterLevelTypes();
        Prefs::UseStore(std::make_shared<engine::MemoryPrefsStore>());
        Ostra::Event<LevelSpawned>::AddListener(onSpawned_);
        Ostra::Event<LevelStarted>::AddListener(onStarted_);
    }
    ~LevelManagerTest() override {
        Ostra::Event<LevelSpawned>::RemoveListener(onSpawned_);
        Ostra::Event<LevelStarted>::RemoveListener(onStarted_);
        Prefs::UseStore(nullptr);
    }

    // Designed levels whose templates are empty roots named "Level0", "Level1", ...
    void MakeLevels(int count) {
        for (int i = 0; i < count; ++i) {
            auto made = std::make_shared<engine::Template>("levels/level" + std::to_string(i) + ".json");
            made->SetRoot(*made->Holder().CreateGameObject("Level" + std::to_string(i)));
            templates_.push_back(made);
            auto level = std::make_shared<CustomLevel>();
            level->levelTemplate = made;
            level->ballsStartCount = 3;
            level->amountBallsToWin = 1;
            levels.push_back(level);
        }
    }

    // The manager in the scene with the designed levels; its first frame spawns the first level.
    LevelManager& StartManager(int32_t minRandomLevel = 0, int32_t playedLevelsSize = 0,
                               const std::function<void(LevelManager&)>& configure = {}) {
        engine::GameObject* object = ActiveScene().CreateGameObject("LevelManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<LevelManager>();
        manager->_customLevels = levels;
        manager->_minRandomLevel = minRandomLevel;
        manager->_playedLevelsSize = playedLevelsSize;
        if (configure) configure(*manager);
        object->SetActive(true);
        Frames(1);
        return *manager;
    }

    static void SetSaved(int32_t index) { GameState::Default().Get<LevelIndexSavable>()->SetValue(index); }
    // What the curtain between two levels does after a level ended with `result`.
    static void NextLevel(LevelResult result) {
        LevelFinished{0, result, 0}.Invoke();
        LevelTransitionStarted{}.Invoke();
    }
    // Index of the designed level of each LevelSpawned so far (-1 for one that is not designed).
    std::vector<int> spawned;
    std::vector<LevelStarted> started;
    std::vector<std::shared_ptr<CustomLevel>> levels;

private:
    std::vector<std::shared_ptr<engine::Template>> templates_;
    Ostra::Callback<LevelSpawned> onSpawned_{[this](const LevelSpawned& e) {
        const auto found = std::find(levels.begin(), levels.end(), e.CustomLevel);
        spawned.push_back(found == levels.end() ? -1 : static_cast<int>(found - levels.begin()));
    }};
    Ostra::Callback<LevelStarted> onStarted_{[this](const LevelStarted& e) { started.push_back(e); }};
};

TEST_F(LevelManagerTest, DesignedLevelsArePlayedInListOrderAndReplaceEachOther) {
    MakeLevels(3);
    LevelManager& manager = StartManager(0, 2);
    for (int32_t saved : {1, 2}) {
        SetSaved(saved);
        NextLevel(LevelResult::Completed);
    }
    EXPECT_THAT(spawned, ElementsAre(0, 1, 2));
    // One level instance at a time: the last one spawned, and the queue of the last two.
    ASSERT_NE(manager.CurrentLevelInstance(), nullptr);
    EXPECT_EQ(manager.CurrentLevelInstance()->Name(), "Level2");
    EXPECT_EQ(ActiveScene().Find("Level1"), nullptr);
    EXPECT_THAT(manager.PlayedLevels(), ElementsAre(1, 2));
}

TEST_F(LevelManagerTest, PastTheEndTheOnlyCandidateNotPlayedRecentlyIsPicked) {
    // 5 levels, random picks from 2 up, the last two loaded (3 and 4) are avoided: only 2 is left.
    MakeLevels(5);
    SetSaved(3);
    StartManager(2, 2);
    SetSaved(4);
    NextLevel(LevelResult::Completed);
    SetSaved(7);
    NextLevel(LevelResult::Completed);
    EXPECT_THAT(spawned, ElementsAre(3, 4, 2));
}

TEST_F(LevelManagerTest, RandomPicksStayInRangeAndAvoidTheRecentLevels) {
    MakeLevels(6);
    SetSaved(6);
    LevelManager& manager = StartManager(1, 3);
    for (int i = 0; i < 60; ++i) NextLevel(LevelResult::Completed);
    ASSERT_EQ(spawned.size(), 61u);
    std::deque<int> recent;
    for (int pick : spawned) {
        EXPECT_GE(pick, 1);
        EXPECT_LT(pick, 6);
        EXPECT_EQ(std::count(recent.begin(), recent.end(), pick), 0) << "picked " << pick << " again too soon";
        recent.push_back(pick);
        if (recent.size() > 3) recent.pop_front();
    }
    EXPECT_EQ(manager.PlayedLevels().size(), 3u);
    // Every candidate turns up: the picks are not stuck on a few levels.
    for (int level = 1; level < 6; ++level) EXPECT_NE(std::count(spawned.begin(), spawned.end(), level), 0) << level;
}

struct RepeatCase {
    const char* name;
    LevelResult result;
    bool repeats;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class LevelRepeat : public LevelManagerTest, public testing::WithParamInterface<RepeatCase> {};

TEST_P(LevelRepeat, AFailedOrAbandonedLevelIsSpawnedAgainUntilCompleted) {
    MakeLevels(4);
    SetSaved(5);  // past the end: a random level, repeated as the same asset
    LevelManager& manager = StartManager(0, 2);
    const int first = spawned.front();
    const std::deque<int32_t> queue = manager.PlayedLevels();
    SetSaved(1);
    NextLevel(GetParam().result);
    // The flag holds across any number of loads until the next LevelFinished.
    LevelTransitionStarted{}.Invoke();
    if (GetParam().repeats) {
        EXPECT_THAT(spawned, ElementsAre(first, first, first));
        EXPECT_EQ(manager.PlayedLevels(), queue);
    } else {
        EXPECT_THAT(spawned, ElementsAre(first, 1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Results, LevelRepeat,
                         testing::Values(RepeatCase{"Failed", LevelResult::Failed, true},
                                         RepeatCase{"Exited", LevelResult::Exited, true},
                                         RepeatCase{"Completed", LevelResult::Completed, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, ALevelChosenAfterAFailureIsBuiltInsteadOfTheRepeat) {
    MakeLevels(4);
    SetSaved(2);
    StartManager();
    LevelFinished{2, LevelResult::Failed, 0}.Invoke();
    // The level-select slider: another level is stored, then built without a LevelFinished.
    SetSaved(0);
    LevelTransitionStarted{}.Invoke();
    // The choice ended the repeat: back on the level that failed, it is built as designed.
    SetSaved(2);
    LevelTransitionStarted{}.Invoke();
    EXPECT_THAT(spawned, ElementsAre(2, 0, 2));
}

TEST_F(LevelManagerTest, TheTestLevelIsAlwaysLoaded) {
    MakeLevels(3);
    auto testLevel = levels[2];
    StartManager(0, 0, [&](LevelManager& m) { m._testLevel = testLevel; });
    SetSaved(1);
    NextLevel(LevelResult::Completed);
    NextLevel(LevelResult::Failed);
    EXPECT_THAT(spawned, ElementsAre(2, 2, 2));
}

TEST_F(LevelManagerTest, StartRequestsAnswerWithCurvesTruncatedAndClamped) {
    MakeLevels(2);
    StartManager(0, 0, [](LevelManager& m) {
        m._requiredProgressCurve.keys = {{0, 10}, {4, 12.9f}};
        m._difficultyCurve.keys = {{0, -0.5f}, {4, 1.3f}};
    });
    LevelStartRequested{4}.Invoke();
    LevelStartRequested{0}.Invoke();
    LevelStartRequested{2}.Invoke();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].LevelIndex, 4);
    EXPECT_EQ(started[0].RequiredProgress, 12);
    EXPECT_FLOAT_EQ(started[0].Difficulty, 1.0f);
    EXPECT_EQ(started[1].RequiredProgress, 10);
    EXPECT_FLOAT_EQ(started[1].Difficulty, 0.0f);
    // Between keys the curve is a straight line: 11.45 and 0.4.
    EXPECT_EQ(started[2].RequiredProgress, 11);
    EXPECT_NEAR(started[2].Difficulty, 0.4f, 1e-5f);
    // Starting does not spawn anything.
    EXPECT_THAT(spawned, ElementsAre(0));
}

TEST_F(LevelManagerTest, WithoutAHomeScreenTheSavedLevelStartsAtOnce) {
    MakeLevels(3);
    SetSaved(2);
    engine::GameObject* starter = ActiveScene().CreateGameObject("AutoStart");
    starter->AddComponent<LevelAutoStart>();
    StartManager();
    EXPECT_THAT(spawned, ElementsAre(2));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].LevelIndex, 2);
    Frames(3);
    EXPECT_EQ(started.size(), 1u);
}

struct SettingCase {
    const char* name;
    int levelCount;
    int32_t minRandomLevel;
    int32_t playedLevelsSize;
    const char* warning;  // empty: none
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

class LevelSettings : public LevelManagerTest, public testing::WithParamInterface<SettingCase> {};

TEST_P(LevelSettings, UnusableSettingsAreReplacedWithAWarning) {
    MakeLevels(GetParam().levelCount);
    SetSaved(GetParam().levelCount);  // past the end, so that random picks run on the used values
    StartManager(GetParam().minRandomLevel, GetParam().playedLevelsSize);
    for (int i = 0; i < 10; ++i) NextLevel(LevelResult::Completed);
    const auto warnings = log.Count(engine::LogLevel::Warning);
    if (*GetParam().warning) {
        EXPECT_TRUE(log.Contains(GetParam().warning, engine::LogLevel::Warning)) << GetParam().warning;
        EXPECT_EQ(warnings, 1u);
    } else {
        EXPECT_EQ(warnings, 0u);
    }
    // Whatever was set, every pick is a designed level.
    for (int pick : spawned) EXPECT_TRUE(pick >= 0 && pick < GetParam().levelCount) << pick;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelSettings,
    testing::Values(SettingCase{"Usable", 4, 1, 2, ""},
                    SettingCase{"MinAtTheCount", 4, 4, 0, "[LevelManager] Min Random Level changed to 0!"},
                    SettingCase{"MinNegative", 4, -1, 0, "[LevelManager] Min Random Level changed to 0!"},
                    SettingCase{"SizeAtTheCandidates", 4, 1, 3, "[LevelManager] Played Levels Size changed to 0!"},
                    SettingCase{"SizeNegative", 4, 0, -2, "[LevelManager] Played Levels Size changed to 0!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, ASavedIndexBelowZeroLoadsTheFirstLevelWithAWarning) {
    MakeLevels(3);
    SetSaved(-4);
    StartManager(1, 1);
    EXPECT_THAT(spawned, ElementsAre(0));
    EXPECT_TRUE(log.Contains("[LevelManager] Saved level index -4 is below 0", engine::LogLevel::Warning));
    // The stored progress is left as it is.
    EXPECT_EQ(GameState::Default().Get<LevelIndexSavable>()->Value(), -4);
}

TEST_F(LevelManagerTest, AnEmptyEntryOfTheListSpawnsNothingAndSaysSo) {
    MakeLevels(3);
    levels[1] = nullptr;
    SetSaved(1);
    LevelManager& manager = StartManager();
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(manager.CurrentLevelInstance(), nullptr);
    EXPECT_TRUE(log.Contains("[LevelManager] _customLevels[1] names no level", engine::LogLevel::Warning));
    SetSaved(2);
    NextLevel(LevelResult::Completed);
    EXPECT_THAT(spawned, ElementsAre(2));
}

TEST_F(LevelManagerTest, AnEmptyListSpawnsNothingAndSaysSo) {
    LevelManager& manager = StartManager();
    NextLevel(LevelResult::Completed);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(manager.CurrentLevelInstance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("[LevelManager] No levels are defined!", engine::LogLevel::Warning));
}

}  // namespace
