// The analytics' cost to a frame: one analytics event delivered through the bus and turned into
// a record with the game's global parameters, once with the records written to analytics.jsonl
// (one append a record) and once, the baseline, with analytics off (records built and dropped).
// The file is written under the temp folder (TMPDIR).
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "app/GameTypes.h"
#include "game/analytics/FlurryAnalytics.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/analytics/TemplateAnalyticsParameters.h"
#include "game/events/LevelEvents.h"
#include "game/persistence/Prefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace {

void DeliverLevelFinished(benchmark::State& state, bool recording) {
    gatefall::RegisterAllTypes();
    const auto folder = std::filesystem::temp_directory_path() / ("gatefall-bench-analytics-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Prefs::UseStore(std::make_shared<engine::MemoryPrefsStore>());
    if (recording) engine::AnalyticsSdk::Use(std::make_shared<engine::JsonLinesAnalytics>(folder));
    {
        engine::Runtime runtime(engine::RuntimeOptions{.assets = GF_BENCH_ASSETS});
        engine::GameObject& services = *runtime.ActiveScene().CreateGameObject("Services");
        services.AddComponent<GameAnalyticsManager>();
        services.AddComponent<TemplateAnalyticsParameters>();
        services.AddComponent<FlurryAnalytics>();
        runtime.Frame(1.0f / 60.0f);  // the globals are registered before the first frame
        int32_t score = 0;
        for (auto _ : state) LevelFinished{3, LevelResult::Completed, ++score}.Invoke();
        state.SetItemsProcessed(state.iterations());
    }
    engine::AnalyticsSdk::Use(nullptr);
    Prefs::UseStore(nullptr);
    std::filesystem::remove_all(folder);
}

void BM_AnalyticsEventDropped(benchmark::State& state) { DeliverLevelFinished(state, false); }
BENCHMARK(BM_AnalyticsEventDropped)->Unit(benchmark::kMicrosecond);

void BM_AnalyticsEventRecordedToFile(benchmark::State& state) { DeliverLevelFinished(state, true); }
BENCHMARK(BM_AnalyticsEventRecordedToFile)->Unit(benchmark::kMicrosecond);

}  // namespace
