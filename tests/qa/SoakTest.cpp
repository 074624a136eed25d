// A short soak on the designed levels: it plays them one after another through the game's flow,
// saves the advanced level index before it says so, and gives its verdict in a summary.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "game/persistence/Prefs.h"
#include "qa/Soak.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using testing::HasSubstr;

TEST(Soak, PlaysLevelAfterLevelAndSavesEachAdvanceBeforeSayingSo) {
    gatefall::RegisterAllTypes();
    const auto store = std::make_shared<engine::MemoryPrefsStore>();
    std::ostringstream out, err;
    SoakOptions options;
    options.runtime.assets = GF_TEST_ASSETS;
    options.levels = 3;
    options.store = store;
    options.reportSaves = true;
    options.addSystems = gatefall::AddGameSystems;
    options.out = &out;
    options.err = &err;

    EXPECT_EQ(RunSoak(options), 0) << out.str() << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_THAT(out.str(), HasSubstr("saved level index 1\nsaved level index 2\nsaved level index 3\n"));
    EXPECT_THAT(out.str(), HasSubstr("soak: 3 levels played (3 completed, 0 failed, 0 abandoned)"));
    EXPECT_THAT(out.str(), HasSubstr("errors logged: 0\nsoak: passed\n"));
    const auto saved = nlohmann::json::parse(store->GetString("DefaultGameState", "[]"));
    ASSERT_EQ(saved.size(), 1u) << saved.dump();
    EXPECT_EQ(saved[0]["Value"], 3);
    EXPECT_EQ(Prefs::CurrentStore(), nullptr) << "the soak's store stays the soak's";
}

}  // namespace
