/*
 * Checks the dump of a player's saved preferences by filling a store on disk, running the dump on
 * its folder and comparing the text and exit code. The first test writes through Prefs, while the
 * read-only ones use a store directly and run the dump in an unprivileged child process. In each
 * case the values must be on disk before the dump, which is given only the folder's path. Folder
 * listings taken around the dump show that looking at a store leaves no files behind.
 */
#include "qa/PrefsDump.h"

#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "tests/engine/platform/StoreHolder.h"
#include "tests/game/persistence/PersistenceFixture.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using PrefsDumpTest = PersistenceTest;

// The keys are set in another order than they are listed: the dump sorts them by name. The float
// must print as 0.1, not with the extra digits it has when widened to double.
TEST_F(PrefsDumpTest, ListsEveryKeyWithItsKindAndTheSetTextsAsStored) {
    // Asking for the savable is enough to put it into the game state with its default value 0,
    // which is why the expected text has an entry nobody set.
    GameState::Default().Get<LevelIndexSavable>();
    Prefs::SetInt("Rated", 1);
    Prefs::SetString("LastSession", "03/07/2024 18:05:09");
    Prefs::SetFloat("Volume", 0.1f);
    // The dump opens the folder by itself, so the values have to be written out first.
    Prefs::Save();

    std::ostringstream out, errors;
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

// Tries a folder that does not exist and one whose store file is no database. Both must leave the
// normal output empty and name the folder in the error.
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
    // Opening a database can create it, so the dump must not bring the missing folder into being,
    // nor alter the broken file or put another beside it.
    EXPECT_FALSE(std::filesystem::exists(empty.Path() / "never-created"));
    std::ifstream in(garbage);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a database");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(garbage.parent_path()), {}), 1);
}

struct ReadOnlyFolder {
    const char* name;
    bool killed;  // the game was killed: its last save is still in the -wal file
    friend void PrintTo(const ReadOnlyFolder& folder, std::ostream* out) { *out << folder.name; }
};

// Each case gets a fresh folder, filled by the test in the way the parameter says.
class DumpOfAReadOnlyFolder : public testing::TestWithParam<ReadOnlyFolder> {
protected:
    testing_support::TempFolder folder;
};

// A set, because directory iteration has no defined order and two listings must compare equal
// whatever it is.
std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Support copies a player's folder, or looks at it on a read-only medium: the user who looks
// cannot write in it, and the look must neither need to nor try to create a file there.
TEST_P(DumpOfAReadOnlyFolder, ShowsEverySavedValue) {
    // Both branches store the same values, so one expected text serves for both.
    const auto save = [](engine::SqlitePrefsStore& store) {
        store.SetInt("Rated", 1);
        store.SetString("LastSession", "03/07/2024 18:05:09");
    };
    if (GetParam().killed) {
        store_holder::Kill(store_holder::Start(folder.Path(), save));
        // SQLite removes the -wal file on a clean close. If it were missing here, the case would
        // silently repeat the other one.
        ASSERT_TRUE(std::filesystem::exists(folder.Path() / "prefs.sqlite3-wal"));
    } else {
        // The store is closed at the end of this block, before the folder is listed and its
        // permissions change.
        engine::SqlitePrefsStore store(folder.Path());
        save(store);
    }
    const std::set<std::string> before = Listing(folder.Path());
    // Others may list and enter the folder but not write in it. The modes are set outright, so the
    // result does not depend on the umask or on how the temporary folder was made.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
    for (const auto& name : before)
        std::filesystem::permissions(folder.Path() / name, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read | std::filesystem::perms::others_read);

    // Permissions do not bind a privileged user, so the dump runs in a child without privileges.
    // Both streams are joined into the text handed back, so a warning would break the exact
    // comparison below.
    const testing_support::ChildResult run = testing_support::RunUnprivileged([&](std::string& text) {
        std::ostringstream out, errors;
        const int code = RunPrefsDump(folder.Path().string(), out, errors);
        text = out.str() + errors.str();
        return code;
    });
    EXPECT_EQ(run.exitCode, 0) << run.text;
    EXPECT_EQ(run.text, "LastSession (string): 03/07/2024 18:05:09\nRated (int): 1\n");
    // Catches side files left over from reading as well as a -wal file that was folded in and
    // removed.
    EXPECT_EQ(Listing(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Stores, DumpOfAReadOnlyFolder,
                         testing::Values(ReadOnlyFolder{"ClosedCleanly", false}, ReadOnlyFolder{"LeftByAKilledGame", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
