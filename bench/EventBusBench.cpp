// The event bus against its baseline: one Invoke from outside any listener, delivered to three
// listeners and followed by its EventProcessed wrapper, against three direct std::function calls
// in the same run. Goal: at most 10x the direct calls.
#include "game/events/Event.h"
#include "game/events/EventProcessed.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

class BenchScored final : public Ostra::Event<BenchScored> {
public:
    explicit BenchScored(int32_t score) : Score(score) {}
    const int32_t Score;
    GF_EVENT(BenchScored, GF_FIELD(Score))
};

// A component-style subscriber: a handler method that does a little work.
struct Tally {
    int64_t total = 0;
    void OnScored(const BenchScored& e) { total += e.Score; }
};

void BM_BusInvokeThreeListeners(benchmark::State& state) {
    Tally tallies[3];
    for (Tally& t : tallies) Ostra::Event<BenchScored>::AddListener({&t, &Tally::OnScored});
    int32_t score = 0;
    for (auto _ : state) {
        BenchScored{++score}.Invoke();
        benchmark::DoNotOptimize(tallies[2].total);
    }
    for (Tally& t : tallies) Ostra::Event<BenchScored>::RemoveListener({&t, &Tally::OnScored});
}
BENCHMARK(BM_BusInvokeThreeListeners);

// The same with the event made by the caller, as Invoke(std::make_shared<const T>(...)).
void BM_BusInvokeSharedThreeListeners(benchmark::State& state) {
    Tally tallies[3];
    for (Tally& t : tallies) Ostra::Event<BenchScored>::AddListener({&t, &Tally::OnScored});
    int32_t score = 0;
    for (auto _ : state) {
        Ostra::Event<BenchScored>::Invoke(std::make_shared<const BenchScored>(++score));
        benchmark::DoNotOptimize(tallies[2].total);
    }
    for (Tally& t : tallies) Ostra::Event<BenchScored>::RemoveListener({&t, &Tally::OnScored});
}
BENCHMARK(BM_BusInvokeSharedThreeListeners);

// Baseline: the same three handlers called directly through std::function.
void BM_DirectThreeFunctionCalls(benchmark::State& state) {
    Tally tallies[3];
    std::function<void(const BenchScored&)> calls[3];
    for (int i = 0; i < 3; ++i) calls[i] = [&t = tallies[i]](const BenchScored& e) { t.OnScored(e); };
    int32_t score = 0;
    for (auto _ : state) {
        const BenchScored event(++score);
        for (const auto& call : calls) call(event);
        benchmark::DoNotOptimize(tallies[2].total);
    }
}
BENCHMARK(BM_DirectThreeFunctionCalls);

}  // namespace
