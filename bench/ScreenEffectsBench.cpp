// The frame at 540 x 960 with every screen effect on (blur, medium bloom, aberration, colour
// adjustment, vignette, grain, outline, with the shipped parameters) against none, in one run:
// a level's world of walls and 500 balls, drawn and waited for (glFinish: on Mesa's llvmpipe the
// GPU is the CPU as well), each frame timed; and the shipped look. Reports the frames' p50 and p99.
// Goal: every effect on within 16.7 ms a frame at p99, and at most 2 ms more than none at p50.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "game/persistence/Prefs.h"
#include "game/rendering/MobilePostprocessingRendererFeature.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void AddWorld(engine::Scene& scene) {
    engine::GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 8;
    auto shape = [&](glm::vec2 at, engine::ShapeKind kind) {
        engine::GameObject* object = scene.CreateGameObject("shape");
        object->GetTransform().SetPosition({at, 0});
        auto* made = object->AddComponent<engine::ShapeRenderer>();
        made->shape = kind;
        return made;
    };
    for (int i = 0; i < 12; ++i) shape({i % 2 ? 4.0f : -4.0f, 6.0f - i * 1.2f}, engine::ShapeKind::RoundedBox)->size = {0.4f, 1.2f};
    for (int i = 0; i < 500; ++i) {
        auto* ball = shape({(i % 25) * 0.3f - 3.6f, (i / 25) * 0.3f - 6.0f}, engine::ShapeKind::Circle);
        ball->radius = 0.13f;
        ball->color = {1.0f, 0.8f, 0.2f, 1};
    }
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

// The settings object of one effect, by number (for the cost of each alone).
PostprocessSettings& Effect(MobilePostprocessingSettings& s, int64_t index) {
    PostprocessSettings* all[] = {&s.blurSettings, &s.bloomSettings, &s.chromaticAbberationSettings, &s.adjustmentsSettings,
                                  &s.vignetteSettings, &s.grainSettings, &s.outlineSettings};
    return *all[index];
}

// state.range(0): 0 no effect, 1 every effect, 2 the shipped look, 3 to 9 one effect alone (blur,
// bloom, aberration, adjustment, vignette, grain, outline).
void BM_ScreenEffects_Frame540x960(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    gatefall::RegisterAllTypes();
    auto platform = engine::Platform::Create({.headless = true, .width = 540, .height = 960});
    if (!platform->HasGraphics()) {
        state.SkipWithError(("no GL ES 3.0 context: " + platform->GraphicsDescription()).c_str());
        return;
    }
    Prefs::UseStore(std::make_shared<engine::MemoryPrefsStore>());
    {
        engine::Runtime runtime({.assets = GF_BENCH_ASSETS});
        AddWorld(runtime.ActiveScene());
        auto& render = runtime.AddSystem<engine::RenderSystem>();
        gatefall::AddScreenEffects(runtime, render);
        const char* modes[] = {"off", "all", "shipped"};
        gatefall::UseScreenEffects(runtime, modes[std::min<int64_t>(state.range(0), 2)]);
        if (state.range(0) >= 3) {
            auto& feature = static_cast<MobilePostprocessingRendererFeature&>(*render.Feature());
            for (int64_t i = 0; i < 7; ++i) Effect(feature.settings, i).enabled = i == state.range(0) - 3;
            feature.ReloadMaterialProperties();
        }
        for (int i = 0; i < 3; ++i) {  // the first frames build the shader variants and the pictures
            runtime.Frame(1.0f / 60.0f);
            glFinish();
        }
        std::vector<double> frames;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            runtime.Frame(1.0f / 60.0f);
            glFinish();
            frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["p50_ms"] = Percentile(frames, 0.50);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["effectDraws"] = render.LastFrameStats().postProcessDraws;
    }
    Prefs::UseStore(nullptr);
}
BENCHMARK(BM_ScreenEffects_Frame540x960)->ArgName("effects")->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
