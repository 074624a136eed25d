// Saving: one savable change in play (both savable sets rewritten and flushed) against the
// baseline of one raw SQLite single-row commit with the store's own journal and sync settings.
// Both write to a fresh folder under the temp folder (TMPDIR): point it at a real disk, since a
// RAM-backed /tmp makes every fsync free and the comparison meaningless.
#include "engine/platform/SqlitePrefsStore.h"
#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/CollectionSavable.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/DeveloperModeSavable.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LastUnlockedCollectibleSavable.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/MusicSettingSavable.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/persistence/Prefs.h"
#include "game/persistence/RewardProgressSavable.h"
#include "game/persistence/VibrationsSettingSavable.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A folder of its own for one benchmark run, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("gatefall-bench-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void Exec(benchmark::State& state, sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError(sqlite3_errmsg(db));
}

// About as long as the progress set's text in play, so that the row is as big as a real one.
const std::string kSetSizedText(800, 'x');

void BM_RawSqliteSingleRowCommit(benchmark::State& state) {
    BenchFolder folder("raw");
    sqlite3* db = nullptr;
    sqlite3_open((folder.Path() / "raw.sqlite3").c_str(), &db);
    Exec(state, db, "PRAGMA journal_mode=WAL");
    Exec(state, db, "PRAGMA synchronous=FULL");
    Exec(state, db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs (key, value) VALUES ('DefaultSettings', ?1) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value", -1, &upsert, nullptr);
    int round = 0;
    for (auto _ : state) {
        // A different value each time, as a real change is.
        const std::string text = kSetSizedText + std::to_string(++round);
        sqlite3_bind_text(upsert, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteSingleRowCommit)->Unit(benchmark::kMicrosecond);

// The whole catalogue in both sets and a dozen collectibles unlocked, as after some play; then
// each iteration is one real change of the balance, which rewrites and flushes both sets.
void BM_SavableChangeInPlay(benchmark::State& state) {
    BenchFolder folder("savable");
    Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(folder.Path()));
    SavableSet& progress = GameState::Default();
    SavableSet& settings = GameSettings::Default();
    auto currency = progress.Get<CurrencySavable>();
    progress.Get<LevelIndexSavable>()->SetValue(37);
    progress.Get<RewardProgressSavable>()->SetValue(60);
    auto collection = progress.Get<CollectionSavable>();
    for (int i = 0; i < 12; ++i) collection->Unlock("collectible-" + std::to_string(i));
    progress.Get<LastUnlockedCollectibleSavable>()->SetValue("collectible-11");
    progress.Get<PolicyAcceptedSavable>()->SetValue(true);
    settings.Get<AudioSettingSavable>();
    settings.Get<MusicSettingSavable>();
    settings.Get<VibrationsSettingSavable>();
    settings.Get<DeveloperModeSavable>();
    settings.Get<FakeAdsSavable>();

    int32_t balance = currency->Value();
    for (auto _ : state) currency->SetValue(++balance);
    state.counters["progress text bytes"] = static_cast<double>(Prefs::GetString("DefaultGameState").size());
    Prefs::UseStore(nullptr);
}
BENCHMARK(BM_SavableChangeInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
