// One frame of a typical screen (the UI demonstration scene: about 40 elements, text in three
// faces, switches, a slider, buttons) over a small world: the CPU time to lay the UI out for input,
// build its geometry and submit the frame to GL ES (SDL's offscreen driver, Mesa), against the
// same frame with the canvas switched off, in the same run.
// Goal: the UI adds at most 0.5 ms of CPU and at most 4 draw calls.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

std::filesystem::path Assets() { return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets"; }

class DemoScreen {
public:
    DemoScreen() : runtime_({.assets = Assets()}) {
        engine::RegisterRenderTypes();
        engine::RegisterUITypes();
        runtime_.LoadScene("scenes/ui-demo.json");
        canvas_ = runtime_.ActiveScene().Find("UI")->GetComponent<engine::Canvas>();
        runtime_.Frame(1.0f / 60.0f);
    }
    engine::Runtime& Rt() { return runtime_; }
    engine::Canvas& Canvas() { return *canvas_; }

private:
    engine::Runtime runtime_;
    engine::Canvas* canvas_ = nullptr;
};

// CPU only: the canvas laid out twice (for input, then for drawing) and its geometry built.
void BM_UI_LayOutAndBuildDemoScreen(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    DemoScreen screen;
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        screen.Canvas().Layout();
        screen.Canvas().DrawOverlay(list, {});
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["elements"] = static_cast<double>(screen.Canvas().Elements().size());
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(BM_UI_LayOutAndBuildDemoScreen)->Unit(benchmark::kMicrosecond);

// Whole frames drawn and submitted, with or without the canvas.
void RenderFrames(benchmark::State& state, bool withCanvas) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    auto platform = engine::Platform::Create({.headless = true});
    if (!platform->HasGraphics()) {
        state.SkipWithError(("no GL ES 3.0 context: " + platform->GraphicsDescription()).c_str());
        return;
    }
    DemoScreen screen;
    screen.Canvas().GetGameObject().SetActive(withCanvas);
    auto& render = screen.Rt().AddSystem<engine::RenderSystem>();
    render.RenderFrame();  // the first frame creates the atlas, buffers and glyphs
    for (auto _ : state) {
        // The input pass lays the canvases out once more for presses.
        for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) canvas->Layout();
        render.RenderFrame();
    }
    state.counters["drawCalls"] = render.LastFrameStats().drawCalls;
    state.counters["uiDrawCalls"] = render.LastFrameStats().overlayDrawCalls;
}

void BM_UIBaseline_FrameWithoutCanvas(benchmark::State& state) { RenderFrames(state, false); }
BENCHMARK(BM_UIBaseline_FrameWithoutCanvas)->Unit(benchmark::kMicrosecond);

void BM_UI_FrameWithDemoScreen(benchmark::State& state) { RenderFrames(state, true); }
BENCHMARK(BM_UI_FrameWithDemoScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
