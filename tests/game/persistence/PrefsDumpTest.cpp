/*
 * Runs the dump command over a folder with a known store and over two folders it cannot read, and
 * checks its exit code, output and errors. The fixture fills the store through Prefs, while the
 * command gets only the folder's path, so the values must be saved before it runs.
 */
#include "game/persistence/PrefsDump.h"

#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using PrefsDumpTest = PersistenceTest;

TEST_F(PrefsDumpTest, ListsEveryKeyWithItsKindAndTheSetTextsAsStored) {
    GameState::Default().Get<LevelIndexSavable>();
    Prefs::SetInt("Rated", 1);
    Prefs::SetString("LastSession", "03/07/2024 18:05:09");
    // The float must print as 0.1 and not as its widened double, 0.10000000149.
    Prefs::SetFloat("Volume", 0.1f);
    Prefs::Save();

    std::ostringstream out, errors;
    // The keys come out sorted, although Rated was set before LastSession.
    EXPECT_EQ(RunPrefsDump(folder.Path().string(), out, errors), 0);
    EXPECT_EQ(out.str(), R"(DefaultGameState (string):
[
  {
    "$type": "LevelIndexSavable, Gatefall",
    "Value": 0
  }
]
LastSession (string): 03/07/2024 18:05:09
Rated (int): 1
Volume (float): 0.1
)");
    EXPECT_EQ(errors.str(), "");
}

TEST_F(PrefsDumpTest, AFolderWithoutAReadableStoreIsExitCodeTwoNamingTheFolder) {
    testing_support::TempFolder empty;
    const auto garbage = empty.Write("bad/prefs.sqlite3", "not a database");
    for (const auto& dataDir : {empty.Path() / "never-created", garbage.parent_path()}) {
        SCOPED_TRACE(dataDir.string());
        std::ostringstream out, errors;
        EXPECT_EQ(RunPrefsDump(dataDir.string(), out, errors), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(errors.str().find(dataDir.string()), std::string::npos) << errors.str();
    }
    EXPECT_FALSE(std::filesystem::exists(empty.Path() / "never-created"));
    std::ifstream in(garbage);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a database");
    // A count of one shows that the failed open left no journal or other side file beside the
    // text.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(garbage.parent_path()), {}), 1);
}

}  // namespace
