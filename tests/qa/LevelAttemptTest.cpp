// A level attempt inside a running session: it plays on the store it is handed, and the session's
// store and the player's progress in it are as they were afterwards.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "qa/LevelAttempt.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

TEST(LevelAttempt, PlaysOnTheStoreItIsHandedAndLeavesTheSessionsStoreAsItWas) {
    gatefall::RegisterAllTypes();
    testing_support::TempFolder folder;
    const auto session = std::make_shared<engine::SqlitePrefsStore>(folder.Path());
    Prefs::UseStore(session);
    GameState::Default().Get<LevelIndexSavable>()->SetValue(3);

    const auto trial = std::make_shared<engine::MemoryPrefsStore>();
    AttemptSetup setup;
    setup.assets = GF_TEST_ASSETS;
    setup.store = trial;
    setup.levelIndex = 1;
    setup.timeLimit = 3;
    setup.addSystems = gatefall::AddGameSystems;
    const AttemptResult result = PlayLevelAttempt(setup);
    EXPECT_GT(result.needed, 0) << "the level was spawned";

    EXPECT_EQ(Prefs::CurrentStore(), session);
    EXPECT_EQ(GameState::Default().Get<LevelIndexSavable>()->Value(), 3);
    const auto saved = nlohmann::json::parse(trial->GetString("DefaultGameState", "[]"));
    ASSERT_FALSE(saved.empty()) << "the attempt saved nothing to its own store";
    EXPECT_EQ(saved[0]["$type"], "LevelIndexSavable, Gatefall");
    EXPECT_EQ(saved[0]["Value"], 1);
    Prefs::UseStore(nullptr);
}

}  // namespace
