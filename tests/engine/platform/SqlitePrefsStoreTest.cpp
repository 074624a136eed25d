/*
 * These tests pin down how the preferences store keeps, recovers and guards its file. Most open a
 * store in a temporary folder, change it, close it by leaving a scope, and open it again to see
 * what reached the disk. Others spoil the file first, or have a second process hold the store, and
 * then check what the next open throws, logs or moves. A folder takes one writing store at a time,
 * so each test must close its store before it reopens the folder, while read-only opens may
 * overlap a writer.
 */
#include "engine/platform/SqlitePrefsStore.h"

#include "engine/platform/AsideName.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderError.h"
#include "tests/engine/platform/StoreHolder.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/Unprivileged.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

using engine::DataFolderError;
using engine::SqlitePrefsStore;
using testing_support::LogCapture;
using testing_support::TempFolder;

namespace {

// Every entry of the folder whose name starts with prefix but is not exactly it.
std::vector<std::filesystem::path> SiblingsOf(const std::filesystem::path& folder, const std::string& prefix) {
    // An empty prefix matches every entry, which is how the read-only test lists the whole folder.
    // The final sort matters because directory iteration has no fixed order: a store's name sorts
    // before the same name with "-wal" added, so callers can rely on index 0 being the store.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != prefix && name.rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// GoogleTest builds a new fixture for each test, so the folder starts empty and the log starts
// without errors. Open hands out ownership, which lets a test decide by scope or reset when the
// store closes.
class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePrefsStore> Open() { return std::make_unique<SqlitePrefsStore>(folder.Path()); }
    std::filesystem::path StoreFile() const { return folder.Path() / SqlitePrefsStore::FileName; }

    TempFolder folder;
    LogCapture log;
};

TEST_F(SqlitePrefsStoreTest, FlushedValuesOfEveryKindSurviveReopening) {
    {
        // This inner scope ends the first store before the second Open, which would otherwise be
        // refused as a second writer.
        auto store = Open();
        store->SetString("text", "line one\nline \"two\"");
        store->SetString("empty", "");
        store->SetInt("lowest", std::numeric_limits<int32_t>::min());
        store->SetInt("highest", std::numeric_limits<int32_t>::max());
        store->SetFloat("whole", 3.0f);  // stays a float, not an int, although it has no fraction
        store->SetFloat("tenth", 0.1f);
        store->Flush();
    }
    auto store = Open();
    // The default "-" differs from both stored texts, so an empty string that was saved can be
    // told from a key that was lost.
    EXPECT_EQ(store->GetString("text", "-"), "line one\nline \"two\"");
    EXPECT_EQ(store->GetString("empty", "-"), "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetInt("lowest", 0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("highest", 0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetFloat("whole", 0), 3.0f);
    // The kind must survive in the file too: 3.0f read as an int gives the default -1, not 3.
    EXPECT_EQ(store->GetInt("whole", -1), -1);
    EXPECT_EQ(store->GetFloat("tenth", 0), 0.1f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SqlitePrefsStoreTest, ReadingAKeyAsAnotherKindGivesTheDefault) {
    auto store = Open();
    store->SetString("s", "7");
    store->SetInt("i", 7);
    store->SetFloat("f", 7.0f);
    struct Case {
        const char* key;
        bool isString, isInt, isFloat;
    };
    // Each key is read through all three getters, and only the one matching its kind may return 7.
    // The text "7" is therefore not parsed into a number, and the int 7 is not widened to a float.
    // The defaults -5 and -5.5 cannot be mistaken for a stored value.
    for (const Case& c : {Case{"s", true, false, false}, Case{"i", false, true, false}, Case{"f", false, false, true},
                          Case{"missing", false, false, false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetString(c.key, "default"), c.isString ? "7" : "default");
        EXPECT_EQ(store->GetInt(c.key, -5), c.isInt ? 7 : -5);
        EXPECT_EQ(store->GetFloat(c.key, -5.5f), c.isFloat ? 7.0f : -5.5f);
        EXPECT_EQ(store->HasKey(c.key), c.isString || c.isInt || c.isFloat);
    }
}

TEST_F(SqlitePrefsStoreTest, ASetReplacesTheKeyWhateverItsKind) {
    auto store = Open();
    store->SetInt("k", 1);
    store->SetString("k", "now text");
    // A key holds one value across all kinds, so the int 1 must be gone and not linger beside the
    // text.
    EXPECT_EQ(store->GetInt("k", 0), 0);
    EXPECT_EQ(store->GetString("k", ""), "now text");
}

TEST_F(SqlitePrefsStoreTest, DeletesAreBufferedAndFlushedLikeWrites) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Flush();
        // The key is already flushed here, so the pending delete has to hide a saved value before
        // the next flush removes it.
        store->DeleteKey("a");
        EXPECT_FALSE(store->HasKey("a"));
        store->Flush();
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b", 0), 2);
        // Deleting an absent key must do no harm, and the DeleteAll after it must still clear "b"
        // and "c".
        store->DeleteKey("never there");
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
        store->Flush();
    }
    EXPECT_TRUE(Open()->Entries().empty());
}

TEST_F(SqlitePrefsStoreTest, WritesAreSeenBeforeTheFlushAndKeptByACleanClose) {
    {
        // There is no Flush in this scope: the value reaches the file only because the store's
        // destructor saves what is pending.
        auto store = Open();
        store->SetString("LastSession", "03/07/2024 18:05:09");
        EXPECT_EQ(store->GetString("LastSession", ""), "03/07/2024 18:05:09");
    }
    EXPECT_EQ(Open()->GetString("LastSession", ""), "03/07/2024 18:05:09");
}

TEST_F(SqlitePrefsStoreTest, EntriesListEveryKeyWithItsKindInKeyOrder) {
    auto store = Open();
    // The keys go in as b, c, a, so insertion order cannot pass for key order.
    store->SetString("b", "text");
    store->SetFloat("c", 1.5f);
    store->SetInt("a", 4);
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].value, SqlitePrefsStore::Value(int32_t{4}));
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].value, SqlitePrefsStore::Value(std::string("text")));
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(entries[2].value, SqlitePrefsStore::Value(1.5f));
}

// A store file whose bytes the game cannot use: the bytes end up beside it under a new name.
TEST_F(SqlitePrefsStoreTest, AnUnusableStoreFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const Case cases[] = {
        {"not a database", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << "not a database at all"; }},
        {"a folder in its place", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
        {"another program's table",
         [](const std::filesystem::path& file) {
             // This one is a valid SQLite database with a prefs table of other columns, so the
             // store has to look beyond whether the file opens.
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('x', x'00')", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"cut short",
         [](const std::filesystem::path& file) {
             {
                 // 500 values of 200 characters make about 100,000 bytes, so halving the file
                 // keeps its start but loses many pages. The scope closes the store first, so that
                 // the values are in the file when it is cut.
                 SqlitePrefsStore store(file.parent_path());
                 for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'x'));
             }
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder and log, so the counts of one moved file and one error
        // belong to that case alone.
        TempFolder own;
        LogCapture caseLog;
        const auto file = own.Path() / SqlitePrefsStore::FileName;
        c.spoil(file);
        // The kind and bytes are taken before the store opens, because opening moves the entry
        // away.
        const bool wasFolder = std::filesystem::is_directory(file);
        const std::string badBytes = wasFolder ? "" : testing_support::ReadFileBytes(file);

        SqlitePrefsStore store(own.Path());
        const auto aside = SiblingsOf(own.Path(), std::string(SqlitePrefsStore::FileName) + ".unreadable-");
        ASSERT_EQ(aside.size(), 1u);
        if (wasFolder) EXPECT_TRUE(std::filesystem::is_directory(aside[0]));
        else EXPECT_EQ(testing_support::ReadFileBytes(aside[0]), badBytes);
        // Exactly one error is logged, and it names the new path, so the moved data can be found.
        ASSERT_EQ(caseLog.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(caseLog.Contains(aside[0].string(), engine::LogLevel::Error)) << caseLog.Lines()[0].text;

        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("fresh", 1);
        store.Flush();
        EXPECT_EQ(store.GetInt("fresh", 0), 1);
    }
}

TEST_F(SqlitePrefsStoreTest, TheWriteAheadLogMovesAsideWithItsStore) {
    // SQLite finds a write-ahead log by its name, the database's plus "-wal". Left behind, this
    // one would sit beside the fresh store as if it were that store's own.
    std::filesystem::path wal = StoreFile().string() + "-wal";
    std::ofstream(StoreFile(), std::ios::binary) << "garbage";
    std::ofstream(wal, std::ios::binary) << "frames that belong to the garbage";
    Open();
    const auto aside = SiblingsOf(folder.Path(), std::string(SqlitePrefsStore::FileName) + ".unreadable-");
    // In sorted order the store comes first and its log second. The log keeps the store's new name
    // plus "-wal", so the two still pair up.
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(testing_support::ReadFileBytes(aside[1]), "frames that belong to the garbage");
    EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
}

TEST(AsideNameTest, TakesTheFirstFreeNameWithTheTimeInIt) {
    std::vector<std::string> asked;
    // The callback answers whether a candidate is free. It records the name before counting, so
    // the calls see 1, 2 and 3, and the third is accepted.
    const std::string name = engine::AsideName("DefaultGameState", [&](const std::string& candidate) {
        asked.push_back(candidate);
        return asked.size() < 3;  // the plain name and "-2" are taken
    });
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].rfind("DefaultGameState.unreadable-", 0), 0u) << asked[0];
    // Only the length is compared, since the digits depend on the time of the run.
    EXPECT_EQ(asked[0].size(), std::string("DefaultGameState.unreadable-20240307-180509").size()) << asked[0];
    EXPECT_EQ(asked[1], asked[0] + "-2");
    EXPECT_EQ(name, asked[0] + "-3");
}

TEST(DataFolderTest, AFolderThatCannotBeCreatedOrWrittenIsAnErrorNamingIt) {
    TempFolder temp;
    const auto blocker = temp.Write("a-file", "x");
    // The first folder would lie beneath a regular file, so it cannot be created. The second
    // exists but takes no new files. Neither relies on permission bits, so both fail for root as
    // well.
    for (const std::filesystem::path& folder : {blocker / "data", std::filesystem::path("/proc/self")}) {
        SCOPED_TRACE(folder.string());
        try {
            SqlitePrefsStore store(folder);
            ADD_FAILURE() << "opened a store in " << folder;
        } catch (const DataFolderError& error) {
            EXPECT_EQ(error.Folder(), folder);
            EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(testing_support::ReadFileBytes(blocker), "x");
}

TEST(DataFolderTest, TheDefaultFolderIsTheGamesPerUserFolder) {
    TempFolder home;
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. The pointer
    // itself is used later only to tell whether the variable was set, which decides between
    // restoring and unsetting it.
    const std::string previous = saved ? saved : "";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    const auto folder = engine::DefaultDataFolder();
    // The environment is restored before the checks, so a failing one cannot leak the temporary
    // folder into later tests.
    saved ? setenv("XDG_DATA_HOME", previous.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(std::filesystem::path(folder).lexically_normal(), (home.Path() / "Gatefall" / "Gatefall" / "").lexically_normal());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(SqlitePrefsStoreTest, ALookAtTheStoreChangesNothingInTheFolder) {
    // With no store present, a read-only open must throw instead of creating one.
    EXPECT_THROW(SqlitePrefsStore(folder.Path(), SqlitePrefsStore::Access::ReadOnly), DataFolderError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    // The temporary store closes at the end of this statement, which saves the value and leaves
    // the folder settled before it is listed.
    Open()->SetInt("Rated", 1);
    const auto before = SiblingsOf(folder.Path(), "");
    EXPECT_EQ(SqlitePrefsStore(folder.Path(), SqlitePrefsStore::Access::ReadOnly).GetInt("Rated", 0), 1);
    EXPECT_EQ(SiblingsOf(folder.Path(), ""), before) << "no -wal or -shm file made by a look";

    // A writing open would move this garbage aside; a read-only open must throw and leave both the
    // bytes and the name alone.
    std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc) << "garbage";
    EXPECT_THROW(SqlitePrefsStore(folder.Path(), SqlitePrefsStore::Access::ReadOnly), DataFolderError);
    EXPECT_EQ(testing_support::ReadFileBytes(StoreFile()), "garbage");
    EXPECT_TRUE(SiblingsOf(folder.Path(), std::string(SqlitePrefsStore::FileName) + ".").empty());
}

}  // namespace

namespace {

// The callback runs in the forked child. By the time the process id comes back the value is
// flushed, so the caller can read it or kill the child at once.
pid_t StartHolder(const std::filesystem::path& folder, int32_t rated) {
    return store_holder::Start(folder, [rated](SqlitePrefsStore& store) { store.SetInt("Rated", rated); });
}

}  // namespace

TEST_F(SqlitePrefsStoreTest, ASecondWriterOnTheFolderIsRefusedWhileTheFirstRuns) {
    const pid_t holder = StartHolder(folder.Path(), 5);
    ASSERT_GT(holder, 0);
    // In another process, and a second store in this one alike.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second attempt shows that a refused open leaves the holder's claim on the folder
        // intact.
        try {
            SqlitePrefsStore second(folder.Path());
            ADD_FAILURE() << "a second store opened the folder";
        } catch (const DataFolderError& error) {
            EXPECT_EQ(error.Folder(), folder.Path());
            EXPECT_THAT(error.what(), testing::HasSubstr("in use by another running game (process " + std::to_string(holder) + ")"));
        }
    }
    // A look works while the game runs and sees what it saved.
    EXPECT_EQ(SqlitePrefsStore(folder.Path(), SqlitePrefsStore::Access::ReadOnly).GetInt("Rated", 0), 5);
    // SIGKILL lets no destructor run, and Kill waits for the process to be gone, so the next open
    // meets a store that was never closed.
    store_holder::Kill(holder);

    // However the holder ended, the folder is free again, and what it saved is there.
    auto store = Open();
    EXPECT_EQ(store->GetInt("Rated", 0), 5);
    // The claim also works within one process: a second store is refused until reset closes the
    // first.
    EXPECT_THROW(SqlitePrefsStore{folder.Path()}, DataFolderError);
    store.reset();
    EXPECT_NO_THROW(SqlitePrefsStore{folder.Path()});
    // Neither the refusals nor reopening after the kill counts as an error in this process's log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

namespace {

// An empty suffix means the store file itself. GoogleTest finds PrintTo through the type and shows
// the name instead of raw bytes.
struct DeniedFile {
    const char* name;
    const char* suffix;  // of the file the game may not open, after prefs.sqlite3
    friend void PrintTo(const DeniedFile& file, std::ostream* out) { *out << file.name; }
};

class DeniedStoreFile : public SqlitePrefsStoreTest, public testing::WithParamInterface<DeniedFile> {};

// A game killed after saving leaves the store with its -wal and -shm; one of the three then loses
// its permissions. The game, as a user permissions apply to, must refuse to start and move nothing.
TEST_P(DeniedStoreFile, IsAnErrorNamingItAndNothingIsMoved) {
    store_holder::Kill(StartHolder(folder.Path(), 5));
    const auto denied = std::filesystem::path(StoreFile().string() + GetParam().suffix);
    // The -wal and -shm files exist only because the holder was killed; a clean close by the last
    // connection normally removes them.
    ASSERT_TRUE(std::filesystem::exists(denied));
    const std::string bytes = testing_support::ReadFileBytes(denied);
    namespace fs = std::filesystem;
    // The folder and the other files are opened to everyone, so the one denied file is the only
    // thing that can stop the child, and a wrong attempt to move files would succeed and be
    // noticed.
    fs::permissions(folder.Path(), fs::perms::all);
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        fs::permissions(entry.path(), entry.path() == denied ? fs::perms::none : fs::perms::owner_read | fs::perms::owner_write |
                                                                                     fs::perms::group_read | fs::perms::group_write |
                                                                                     fs::perms::others_read | fs::perms::others_write);

    // Permission bits do not bind root, so the open runs in a child without privileges. Exit code
    // 2 means a DataFolderError and 0 means the store opened; the text carries the message or the
    // value read.
    const testing_support::ChildResult run = testing_support::RunUnprivileged([&](std::string& text) {
        try {
            SqlitePrefsStore store(folder.Path());
            text = "opened, Rated " + std::to_string(store.GetInt("Rated", 0));
            return 0;
        } catch (const DataFolderError& error) {
            text = error.what();
            return 2;
        }
    });
    EXPECT_EQ(run.exitCode, 2) << run.text;
    EXPECT_THAT(run.text, testing::HasSubstr(folder.Path().string()));
    EXPECT_THAT(run.text, testing::HasSubstr(denied.filename().string() + " cannot be opened for reading and writing (Permission denied)"));
    EXPECT_TRUE(SiblingsOf(folder.Path(), std::string(SqlitePrefsStore::FileName) + ".unreadable-").empty());

    // Given back its permissions, the file has the bytes it had and the progress is all there.
    fs::permissions(denied, fs::perms::owner_read | fs::perms::owner_write);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
    EXPECT_TRUE(testing_support::ReadFileBytes(denied) == bytes) << "the bytes of " << denied << " changed";
    EXPECT_EQ(Open()->GetInt("Rated", 0), 5);
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, so the suffixes themselves would not do.
INSTANTIATE_TEST_SUITE_P(Files, DeniedStoreFile,
                         testing::Values(DeniedFile{"Store", ""}, DeniedFile{"WriteAheadLog", "-wal"},
                                         DeniedFile{"SharedMemoryIndex", "-shm"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
