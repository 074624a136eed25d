#include "engine/platform/SqlitePrefsStore.h"

#include "engine/core/Log.h"
#include "engine/platform/AsideName.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

// STRICT with ANY keeps every value exactly as bound: text, integer or real is the key's kind.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";

// The companion files SQLite keeps beside the store in WAL mode travel with it when it is moved.
constexpr const char* FileSuffixes[] = {"", "-wal", "-shm"};

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }
    // The bytes of the file are at fault, not the access to them (permissions, I/O, a full disk,
    // another program's lock): only then may the file be moved aside.
    bool FileUnusable() const {
        const int primary = code_ & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }

private:
    int code_;
};

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Binds the key as the first parameter and resets the statement when the use is over.
class KeyedUse {
public:
    KeyedUse(sqlite3_stmt* statement, const std::string& key) : statement_(statement) {
        sqlite3_bind_text(statement_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }
    ~KeyedUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    KeyedUse(const KeyedUse&) = delete;
    KeyedUse& operator=(const KeyedUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

std::string TextColumn(sqlite3_stmt* row, int column) {
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, column)), sqlite3_column_bytes(row, column));
}

// Only this store writes the file, always from an int32; a wider integer was not written by the game.
std::optional<int32_t> Int32Column(sqlite3_stmt* row, int column) {
    const sqlite3_int64 stored = sqlite3_column_int64(row, column);
    if (stored < std::numeric_limits<int32_t>::min() || stored > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(stored);
}

}  // namespace

class SqlitePrefsStore::Database {
public:
    Database(const std::filesystem::path& path, Access access) : path_(path.string()) {
        sqlite3* raw = nullptr;
        const int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                          SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
        const int opened = sqlite3_open_v2(Uri(path, access).c_str(), &raw, flags, nullptr);
        db_.reset(raw);
        if (opened != SQLITE_OK) Fail(opened);
        sqlite3_busy_timeout(db_.get(), 2000);
        if (access == Access::ReadWrite && sqlite3_db_readonly(db_.get(), "main") == 1)
            throw SqliteError(SQLITE_READONLY, "the file is read-only");

        // Everything that can prove the file unusable runs before the first write, so that a file
        // moved aside keeps the bytes it had.
        if (const std::string check = QueryText("PRAGMA quick_check"); check != "ok")
            throw SqliteError(SQLITE_CORRUPT, "integrity check: " + check);
        const bool hadTable = QueryText("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'") == "1";
        if (hadTable || access == Access::ReadOnly) {
            try {
                PrepareStatements();
            } catch (const SqliteError& error) {
                // A table of another shape: the file holds no store of ours.
                throw SqliteError(SQLITE_CORRUPT, std::string("no store of the game: ") + error.what());
            }
        }

        if (access == Access::ReadWrite) {
            if (QueryText("PRAGMA journal_mode=WAL") != "wal")
                Log::Warning("[Prefs] {}: WAL journal not available, using the rollback journal", path_);
            Exec("PRAGMA synchronous=FULL");
            Exec(Schema);
            if (!hadTable) PrepareStatements();
        }
    }

    // The value column of the key's row, handed to read while the row is current; false if absent.
    template <class Read>
    bool Find(const std::string& key, Read&& read) {
        KeyedUse use(select_.get(), key);
        const int stepped = sqlite3_step(select_.get());
        if (stepped == SQLITE_ROW) {
            read(select_.get());
            return true;
        }
        if (stepped != SQLITE_DONE) Report("reading \"" + key + "\"");
        return false;
    }

    template <class Bind>
    void Upsert(const std::string& key, Bind&& bind) {
        if (!BeginIfNeeded()) return;
        KeyedUse use(upsert_.get(), key);
        bind(upsert_.get());
        if (sqlite3_step(upsert_.get()) != SQLITE_DONE) Report("writing \"" + key + "\"");
    }

    void Delete(const std::string& key) {
        if (!BeginIfNeeded()) return;
        KeyedUse use(delete_.get(), key);
        if (sqlite3_step(delete_.get()) != SQLITE_DONE) Report("deleting \"" + key + "\"");
    }

    void DeleteAll() {
        if (!BeginIfNeeded()) return;
        const int stepped = sqlite3_step(deleteAll_.get());
        sqlite3_reset(deleteAll_.get());
        if (stepped != SQLITE_DONE) Report("deleting every key");
    }

    void Commit() {
        if (sqlite3_get_autocommit(db_.get())) return;  // nothing buffered
        // A failed commit leaves the transaction open when it can, so the next flush tries again.
        if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) Report("saving");
    }

    template <class Visit>
    void ForEachEntry(Visit&& visit) {
        int stepped;
        while ((stepped = sqlite3_step(entries_.get())) == SQLITE_ROW) visit(entries_.get());
        sqlite3_reset(entries_.get());
        if (stepped != SQLITE_DONE) Report("listing the keys");
    }

private:
    // A look at a store without a -wal file (closed cleanly: everything is in the store file) opens
    // it immutable: SQLite then neither creates the -wal and -shm files a WAL store otherwise needs,
    // nor fails in a folder the user cannot write. With a -wal file (a game runs, or was killed)
    // the look reads it too, through the -shm file beside it.
    static std::string Uri(const std::filesystem::path& path, Access access) {
        std::string uri = "file:";
        for (const char c : path.string()) {
            if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
            else uri += c;
        }
        if (access == Access::ReadWrite) return uri;
        std::error_code ignored;
        const bool hasLog = std::filesystem::exists(path.string() + "-wal", ignored);
        return uri + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
    }

    [[noreturn]] void Fail(int code) const {
        throw SqliteError(code, db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code));
    }

    void Exec(const char* sql) {
        if (const int result = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr); result != SQLITE_OK) Fail(result);
    }

    // First column of the first row of a statement that must succeed while opening.
    std::string QueryText(const char* sql) {
        StatementPtr statement = Prepare(sql);
        const int stepped = sqlite3_step(statement.get());
        if (stepped != SQLITE_ROW) Fail(stepped == SQLITE_DONE ? SQLITE_ERROR : stepped);
        const auto* text = sqlite3_column_text(statement.get(), 0);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

    StatementPtr Prepare(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (const int result = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
            result != SQLITE_OK)
            Fail(result);
        return StatementPtr(raw);
    }

    void PrepareStatements() {
        select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
        upsert_ = Prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
        deleteAll_ = Prepare("DELETE FROM prefs");
        entries_ = Prepare("SELECT key, value FROM prefs ORDER BY key");
    }

    bool BeginIfNeeded() {
        if (!sqlite3_get_autocommit(db_.get())) return true;
        // IMMEDIATE takes the write lock now, so a busy store shows here and not at the commit.
        if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        Report("starting a write");
        return false;
    }

    void Report(const std::string& what) const {
        Log::Error("[Prefs] {}: {} failed: {}", path_, what, sqlite3_errmsg(db_.get()));
    }

    std::string path_;
    std::unique_ptr<sqlite3, CloseDatabase> db_;  // declared before the statements: closed after them
    StatementPtr select_, upsert_, delete_, deleteAll_, entries_;
};

namespace {

// A file that does not even start like a SQLite database must not reach SQLite: on closing the
// failed connection it would delete a -wal file lying beside it, and those bytes would be lost.
std::optional<std::string> ForeignFileProblem(const std::filesystem::path& path) {
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) return std::nullopt;
    if (type == std::filesystem::file_type::directory) return "a folder, not a SQLite database";
    if (type != std::filesystem::file_type::regular) return std::nullopt;  // SQLite says why
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) return std::nullopt;  // an empty file is an empty database
    constexpr char magic[] = "SQLite format 3";   // with its terminating zero: the first 16 bytes
    char header[sizeof magic] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;  // not readable: not proof of anything, SQLite says why
    in.read(header, sizeof header);
    if (std::equal(std::begin(magic), std::end(magic), header)) return std::nullopt;
    return "not a SQLite database";
}

// A store or companion file the game may not read and write is not a broken one: moving it aside
// would hide the player's progress behind a fresh store. Says which file and why; nothing for a
// missing file, or when every file can be opened for reading and writing.
std::optional<std::string> AccessProblem(const std::filesystem::path& path) {
    for (const char* suffix : FileSuffixes) {
        const std::filesystem::path file = path.string() + suffix;
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(file, ignored)) continue;
        const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            continue;
        }
        return file.filename().string() + " cannot be opened for reading and writing (" + std::strerror(errno) +
               "); nothing was moved: give the game's user access to it";
    }
    return std::nullopt;
}

// Moves the store and its companions to a fresh name beside it; returns the new path of the store.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
    const auto folder = path.parent_path();
    const std::string name = path.filename().string();
    const std::string aside = AsideName(name, [&](const std::string& candidate) {
        std::error_code ignored;
        for (const char* suffix : FileSuffixes)
            if (std::filesystem::symlink_status(folder / (candidate + suffix), ignored).type() != std::filesystem::file_type::not_found)
                return true;
        return false;
    });
    for (const char* suffix : FileSuffixes) {
        const auto from = folder / (name + suffix);
        std::error_code error;
        if (std::filesystem::symlink_status(from, error).type() == std::filesystem::file_type::not_found) continue;
        std::filesystem::rename(from, folder / (aside + suffix), error);
        if (error) throw DataFolderError(folder, "cannot move the unusable " + from.filename().string() + " aside: " + error.message());
    }
    return folder / aside;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::filesystem::path& folder, Access access) : path_(folder / FileName) {
    if (access == Access::ReadOnly) {
        std::error_code ignored;
        if (!std::filesystem::exists(path_, ignored)) throw DataFolderError(folder, std::string("holds no ") + FileName);
        if (const auto foreign = ForeignFileProblem(path_)) throw DataFolderError(folder, std::string(FileName) + " is " + *foreign);
        try {
            db_ = std::make_unique<Database>(path_, access);
        } catch (const SqliteError& error) {
            throw DataFolderError(folder, std::string(FileName) + " cannot be read: " + error.what());
        }
        return;
    }

    PrepareDataFolder(folder);
    lock_.emplace(folder);
    if (const auto denied = AccessProblem(path_)) throw DataFolderError(folder, *denied);
    std::string problem = ForeignFileProblem(path_).value_or("");
    if (problem.empty()) {
        try {
            db_ = std::make_unique<Database>(path_, access);
            return;
        } catch (const SqliteError& error) {
            // Not the file's fault: moving a sound store aside would only hide the player's progress.
            if (error.Code() == SQLITE_BUSY) throw DataFolderError(folder, std::string(FileName) + " is in use by another program");
            if (error.Code() == SQLITE_READONLY) throw DataFolderError(folder, std::string(FileName) + " is read-only");
            if (!error.FileUnusable())
                throw DataFolderError(folder, std::string(FileName) + " cannot be used (" + error.what() + "); nothing was moved");
            problem = error.what();
        }
    }
    const auto aside = MoveAside(path_);
    Log::Error("[Prefs] {} cannot be used ({}); it was moved to {} and the game starts with an empty store", path_.string(),
               problem, aside.string());
    try {
        db_ = std::make_unique<Database>(path_, access);
    } catch (const SqliteError& error) {
        throw DataFolderError(folder, std::string("cannot create a fresh ") + FileName + ": " + error.what());
    }
}

SqlitePrefsStore::~SqlitePrefsStore() { db_->Commit(); }

bool SqlitePrefsStore::HasKey(const std::string& key) const {
    return db_->Find(key, [](sqlite3_stmt*) {});
}

std::string SqlitePrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::string value = defaultValue;
    db_->Find(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_TEXT) value = TextColumn(row, 0);
    });
    return value;
}

int32_t SqlitePrefsStore::GetInt(const std::string& key, int32_t defaultValue) const {
    int32_t value = defaultValue;
    db_->Find(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) value = Int32Column(row, 0).value_or(defaultValue);
    });
    return value;
}

float SqlitePrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    float value = defaultValue;
    db_->Find(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_FLOAT) value = static_cast<float>(sqlite3_column_double(row, 0));
    });
    return value;
}

void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) {
    db_->Upsert(key, [&](sqlite3_stmt* s) { sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC); });
}

void SqlitePrefsStore::SetInt(const std::string& key, int32_t value) {
    db_->Upsert(key, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

void SqlitePrefsStore::SetFloat(const std::string& key, float value) {
    // A float widens to double exactly, and narrows back to the same float.
    db_->Upsert(key, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); });
}

void SqlitePrefsStore::DeleteKey(const std::string& key) { db_->Delete(key); }

void SqlitePrefsStore::DeleteAll() { db_->DeleteAll(); }

void SqlitePrefsStore::Flush() {
    db_->Commit();
    PersistDataFolder();
}

std::vector<SqlitePrefsStore::Entry> SqlitePrefsStore::Entries() const {
    std::vector<Entry> entries;
    db_->ForEachEntry([&](sqlite3_stmt* row) {
        // Anything but these (a blob, a wide integer) was not written by the game and reads as absent.
        const int kind = sqlite3_column_type(row, 1);
        if (kind == SQLITE_TEXT) {
            entries.push_back({TextColumn(row, 0), TextColumn(row, 1)});
        } else if (kind == SQLITE_FLOAT) {
            entries.push_back({TextColumn(row, 0), static_cast<float>(sqlite3_column_double(row, 1))});
        } else if (const auto value = Int32Column(row, 1); kind == SQLITE_INTEGER && value) {
            entries.push_back({TextColumn(row, 0), *value});
        }
    });
    return entries;
}

}  // namespace engine
