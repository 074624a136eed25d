#pragma once
// The key-value store on SQLite: one file, prefs.sqlite3, in the data folder.
//
// Journal mode WAL with synchronous=FULL: a commit returns only after its WAL frames are fsynced,
// so a flushed value survives the process being killed at any instant and also the phone losing
// power. Writes between two flushes sit in one open transaction.
//
// Opening for play creates the folder if needed. A file that is not a usable SQLite database is
// renamed aside (prefs.sqlite3.unreadable-<time>, with its -wal and -shm files), an error line says
// where it went, and a fresh store starts. Only the bytes of a file prove it unusable: a folder
// that cannot be created or written, a store, -wal or -shm file the game may not read and write
// (permissions, an I/O error), one that is read-only or in use by another running game is a
// DataFolderError naming the file, and nothing is moved. A writer holds the
// folder's DataFolderLock for as long as it is open, taken before anything in the folder is looked at.
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/PrefsStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
public:
    static constexpr const char* FileName = "prefs.sqlite3";

    // ReadOnly looks at an existing store without making or changing anything in the folder (the
    // support dump), also in a folder the user cannot write and while a game has the store open;
    // a missing or unusable file is then a DataFolderError, and the setters must not be called.
    enum class Access { ReadWrite, ReadOnly };

    explicit SqlitePrefsStore(const std::filesystem::path& folder, Access access = Access::ReadWrite);
    // Commits what is still buffered: a clean shutdown loses nothing.
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override;

    using Value = std::variant<std::string, int32_t, float>;
    struct Entry {
        std::string key;
        Value value;
    };
    // Every key with its value and kind, in key order.
    std::vector<Entry> Entries() const;

    const std::filesystem::path& FilePath() const { return path_; }

private:
    class Database;
    std::filesystem::path path_;
    std::optional<DataFolderLock> lock_;  // a writer's; let go of after the database is closed
    std::unique_ptr<Database> db_;
};

}  // namespace engine
