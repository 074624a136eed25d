// One frame over 10 000 live components with an Update hook, against a plain loop of 10 000
// virtual calls. Both Update bodies are kept out of line: otherwise the compiler guesses the one
// type of the plain loop and inlines its body, and the baseline is no longer a virtual call.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCount = 10000;

class Ticker : public engine::Component {
    GF_TYPE(Ticker, engine::Component)
public:
    int ticks = 0;
    __attribute__((noinline)) void Update() override { ++ticks; }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainTicker : PlainBase {
    int ticks = 0;
    __attribute__((noinline)) void Update() override { ++ticks; }
};

void BM_FrameOver10000Components(benchmark::State& state) {
    engine::Runtime runtime;
    for (int i = 0; i < kCount; ++i) runtime.ActiveScene().CreateGameObject("t")->AddComponent<Ticker>();
    runtime.Frame(1.0f / 60.0f);  // Start runs once
    for (auto _ : state) runtime.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameOver10000Components);

void BM_Plain10000VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < kCount; ++i) items.push_back(std::make_unique<PlainTicker>());
    for (auto _ : state) {
        for (auto& item : items) item->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Plain10000VirtualCalls);

}  // namespace
