// One frame of a typical screen (the UI demonstration scene: about 40 elements, text in three
// faces, switches, a slider, buttons) over a small world: the CPU time to lay the UI out for input,
// build its geometry and submit the frame to GL ES (SDL's offscreen driver, Mesa), against the
// same frame with the canvas switched off, in the same run.
// Goal: the UI adds at most 0.5 ms of CPU and at most 4 draw calls.
//
// The same for the level screen of the game itself (scenes/main.json, the first level started from
// the home screen, its first-time hint up, 500 balls in play on screen): the whole frame with every
// canvas of the scene (the level screen, the floating scores, the hint), against the same frame with
// the canvases switched off. Same goal.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/ui/CanvasFonts.h"
#include "engine/ui/UISystem.h"
#include "game/gameplay/GameManager.h"
#include "game/persistence/GameState.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/persistence/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITypes.h"

#include <benchmark/benchmark.h>

namespace {

class DemoScreen {
public:
    DemoScreen() : runtime_({.assets = GF_BENCH_ASSETS}) {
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

// The game's level screen, with 500 balls in play on screen.
class LevelScreen {
public:
    static constexpr int kBalls = 500;

    LevelScreen() {
        gatefall::RegisterAllTypes();
        Prefs::UseStore(std::make_shared<engine::MemoryPrefsStore>());
        GameState::Default().Get<PolicyAcceptedSavable>()->SetValue(true);
        runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.assets = GF_BENCH_ASSETS});
        gatefall::AddGameSystems(*runtime_);
        engine::Scene& scene = runtime_->LoadScene("scenes/main.json");
        engine::CanvasFonts::Prepare(scene);
        Run(0.2f);  // the home screen is up
        engine::UISystem::Press(*scene.Find("UI/Home/Play"));
        Run(1.0f);  // the level screen has come in
        const engine::TemplateRef ball = runtime_->Assets().LoadTemplate("templates/ball.json");
        // A block of balls in the middle of the view, 25 across and 20 down, 0.3 apart.
        for (int i = 0; i < kBalls; ++i)
            GameManager::CreateBall(*ball, {(i % 25) * 0.3f - 3.6f, (i / 25) * 0.3f - 5.0f, 0.0f});
        // No frame after: the frames measured only draw, so no ball is pushed out of a wall and lost.
    }
    ~LevelScreen() {
        runtime_.reset();
        Prefs::UseStore(nullptr);
    }
    engine::Runtime& Rt() { return *runtime_; }

private:
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) runtime_->Frame(1.0f / 60.0f);
    }
    std::unique_ptr<engine::Runtime> runtime_;
};

void RenderLevelScreen(benchmark::State& state, bool withCanvases) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    auto platform = engine::Platform::Create({.headless = true});
    if (!platform->HasGraphics()) {
        state.SkipWithError(("no GL ES 3.0 context: " + platform->GraphicsDescription()).c_str());
        return;
    }
    LevelScreen screen;
    if (!withCanvases)
        for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) canvas->GetGameObject().SetActive(false);
    auto& render = *screen.Rt().GetSystem<engine::RenderSystem>();
    render.RenderFrame();
    for (auto _ : state) {
        for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) canvas->Layout();
        render.RenderFrame();
    }
    state.counters["balls"] = static_cast<double>(GameManager::balls.size());
    state.counters["canvases"] = static_cast<double>(engine::Canvas::RootCanvases().size());
    state.counters["drawCalls"] = render.LastFrameStats().drawCalls;
    state.counters["uiDrawCalls"] = render.LastFrameStats().overlayDrawCalls;
}

void BM_UIBaseline_LevelScreenWithoutCanvases500Balls(benchmark::State& state) { RenderLevelScreen(state, false); }
BENCHMARK(BM_UIBaseline_LevelScreenWithoutCanvases500Balls)->Unit(benchmark::kMicrosecond);

void BM_UI_LevelScreen500Balls(benchmark::State& state) { RenderLevelScreen(state, true); }
BENCHMARK(BM_UI_LevelScreen500Balls)->Unit(benchmark::kMicrosecond);

}  // namespace
