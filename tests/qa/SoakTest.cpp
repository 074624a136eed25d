// A short soak on the designed levels: it plays them one after another through the game's flow,
// saves the advanced level index before it says so, and gives its verdict in a summary.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "game/persistence/Prefs.h"
#include "qa/Soak.h"
#include "tests/qa/LevelAssets.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;

// The store starts empty, so the first level played is index 0 and three wins must save 1, 2 and 3
// in turn. The soak's printed report and the store's final content are both checked.
TEST(Soak, PlaysLevelAfterLevelAndSavesEachAdvanceBeforeSayingSo) {
    gatefall::RegisterAllTypes();
    // The test keeps its own share of the store, so it can read what was saved after RunSoak has
    // returned.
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
    // One substring holds all three lines, so they must be printed in this order with nothing
    // between them.
    EXPECT_THAT(out.str(), HasSubstr("saved level index 1\nsaved level index 2\nsaved level index 3\n"));
    EXPECT_THAT(out.str(), HasSubstr("soak: 3 levels played (3 completed, 0 failed, 0 abandoned)"));
    EXPECT_THAT(out.str(), HasSubstr("errors logged: 0\nsoak: passed\n"));
    // The default "[]" parses as an empty list, so a soak that stored nothing fails at the
    // assertion below and not with a parse error.
    const auto saved = nlohmann::json::parse(store->GetString("DefaultGameState", "[]"));
    const auto levelIndex = std::find_if(saved.begin(), saved.end(), [](const nlohmann::json& savable) {
        return savable["$type"] == "LevelIndexSavable, Gatefall";
    });
    // This must stop the test, because the next line dereferences the iterator.
    ASSERT_NE(levelIndex, saved.end()) << saved.dump();
    EXPECT_EQ((*levelIndex)["Value"], 3);
    EXPECT_EQ(Prefs::CurrentStore(), nullptr) << "the soak's store stays the soak's";
}

// Every level plays and is won, but spawning it logs an error (a gate's trigger of size 0): the
// soak says how many error lines it saw and fails.
TEST(Soak, AnErrorLineFailsIt) {
    gatefall::RegisterAllTypes();
    testing_support::LogCapture log;
    LevelAssets assets;
    std::ifstream in(std::filesystem::path(GF_TEST_FIXTURES) / "levels" / "levels" / "courses" / "straight.json");
    nlohmann::ordered_json course = nlohmann::ordered_json::parse(in);
    // One zero dimension is enough for the error: the trigger keeps its height of 0.8 but has a
    // width of 0.
    course["root"]["children"].push_back({{"name", "Plus"}, {"template", "templates/gates/adding.json"}, {"position", {-3, 0}},
                                          {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {0, 0.8}}}}}}}});
    assets.Write("levels/courses/zero-gate.json", course.dump(2));
    // Six balls start and five are enough to win.
    assets.Write("levels/zero-gate.json", R"({"type": "CustomLevel", "fields": {"levelTemplate": "levels/courses/zero-gate.json",
        "ballsStartCount": 6, "amountBallsToWin": 5}})");
    // The list has one level and the soak is asked for two, so the same level is played twice.
    assets.UseLevels(nlohmann::ordered_json::array({"levels/zero-gate.json"}));

    std::ostringstream out, err;
    SoakOptions options;
    options.runtime.assets = assets.Path();
    options.levels = 2;
    options.store = std::make_shared<engine::MemoryPrefsStore>();
    options.addSystems = gatefall::AddGameSystems;
    options.out = &out;
    options.err = &err;
    EXPECT_EQ(RunSoak(options), 1) << out.str() << err.str();
    EXPECT_THAT(out.str(), HasSubstr("soak: 2 levels played (2 completed, 0 failed, 0 abandoned)"));
    // The number of error lines is left open; the pattern only rules out zero.
    EXPECT_THAT(out.str(), testing::ContainsRegex("errors logged: [1-9][0-9]*\nsoak: FAILED\n"));
    EXPECT_TRUE(log.Contains("size must be above 0", engine::LogLevel::Error));
}

}  // namespace
