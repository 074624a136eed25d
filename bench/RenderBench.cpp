// One frame of the world with 2000 balls on screen: the CPU time to build its geometry, and to
// build and submit it to GL ES (SDL's offscreen driver, Mesa), with the draw calls it took.
// Baseline in the same run: the same balls' transforms read and nothing else.
// Goal: at most 10 draw calls for the world and 2 ms CPU per frame to build and submit.
// On Mesa's llvmpipe the GPU is the CPU as well: the last benchmark waits for the pixels too
// (glFinish), as a measure of the whole frame rather than of our share of it.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kBalls = 2000;

enum class Rims { None, UnderEachBall };

// A level's worth of world: a camera, the course walls, four labelled gates and the balls, each
// ball with its darker rim drawn under it when asked (a child one sorting order lower, as the
// game's balls have).
class BallScene {
public:
    explicit BallScene(Rims rims = Rims::None) : runtime_({.assets = GF_BENCH_ASSETS}) {
        engine::Scene& scene = runtime_.ActiveScene();
        engine::GameObject* camera = scene.CreateGameObject("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        for (int i = 0; i < 12; ++i) {
            auto* wall = Shape(scene, {i % 2 ? 2.6f : -2.6f, 4.0f - i * 0.8f}, engine::ShapeKind::RoundedBox);
            wall->size = {0.3f, 0.8f};
        }
        for (int i = 0; i < 4; ++i) {
            auto* gate = Shape(scene, {0, 3.0f - i * 2.0f}, engine::ShapeKind::RoundedBox);
            gate->size = {2.4f, 0.6f};
            engine::GameObject* label = scene.CreateGameObject("label", &gate->GetTransform());
            label->AddComponent<engine::TextLabel>()->SetText(i % 2 ? "X 2" : "+ 3");
        }
        for (int i = 0; i < kBalls; ++i) {
            auto* ball = Shape(scene, {(i % 50) * 0.1f - 2.45f, (i / 50) * 0.24f - 4.8f}, engine::ShapeKind::Circle);
            ball->radius = 0.05f;
            ball->sortingOrder = 1;
            balls_.push_back(&ball->GetTransform());
            if (rims == Rims::None) continue;
            engine::GameObject* rim = scene.CreateGameObject("rim", &ball->GetTransform());
            auto* shape = rim->AddComponent<engine::ShapeRenderer>();
            shape->radius = 0.06f;
            shape->color = {0.4f, 0.25f, 0.0f, 1.0f};
        }
        runtime_.Frame(1.0f / 60.0f);
    }
    engine::Runtime& Rt() { return runtime_; }
    // Every ball a little to one side and back again on the next call, as a physics step moves them.
    void MoveBalls() {
        const float dx = (moves_++ % 2) ? -0.01f : 0.01f;
        for (engine::Transform* ball : balls_) ball->SetPosition(ball->Position() + glm::vec3(dx, 0, 0));
    }

private:
    static engine::ShapeRenderer* Shape(engine::Scene& scene, glm::vec2 at, engine::ShapeKind kind) {
        engine::GameObject* object = scene.CreateGameObject("shape");
        object->GetTransform().SetPosition({at, 0});
        auto* shape = object->AddComponent<engine::ShapeRenderer>();
        shape->shape = kind;
        return shape;
    }
    engine::Runtime runtime_;
    std::vector<engine::Transform*> balls_;
    int moves_ = 0;
};

void BM_RenderBaseline_ReadBallTransforms(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    BallScene scene;
    auto balls = scene.Rt().ActiveScene().FindObjectsOfType<engine::ShapeRenderer>();
    for (auto _ : state) {
        glm::vec3 sum{0};
        for (auto* ball : balls) sum += ball->GetTransform().Position();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RenderBaseline_ReadBallTransforms)->Unit(benchmark::kMicrosecond);

void BM_Render_BuildFrame2000Balls(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    BallScene scene;
    engine::FrameBuilder builder;
    engine::DrawList list;
    const engine::Camera* camera = engine::Camera::Main();
    for (auto _ : state) {
        builder.Build(*camera, engine::Font::Default(), list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}
BENCHMARK(BM_Render_BuildFrame2000Balls)->Unit(benchmark::kMicrosecond);

// The game's frame after a physics step: every ball and its rim moved, each drawn in its sorting
// order. Baseline: the moves alone.
void BM_RenderBaseline_Move2000BallsWithRims(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    BallScene scene(Rims::UnderEachBall);
    for (auto _ : state) scene.MoveBalls();
}
BENCHMARK(BM_RenderBaseline_Move2000BallsWithRims)->Unit(benchmark::kMicrosecond);

void BM_Render_MoveAndBuildFrame2000BallsWithRims(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    BallScene scene(Rims::UnderEachBall);
    engine::FrameBuilder builder;
    engine::DrawList list;
    const engine::Camera* camera = engine::Camera::Main();
    for (auto _ : state) {
        scene.MoveBalls();
        builder.Build(*camera, engine::Font::Default(), list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}
BENCHMARK(BM_Render_MoveAndBuildFrame2000BallsWithRims)->Unit(benchmark::kMicrosecond);

// Draws the scene's frame `state` times, each followed by `afterFrame`.
template <typename AfterFrame>
void RenderFrames(benchmark::State& state, AfterFrame afterFrame) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    auto platform = engine::Platform::Create({.headless = true});
    if (!platform->HasGraphics()) {
        state.SkipWithError(("no GL ES 3.0 context: " + platform->GraphicsDescription()).c_str());
        return;
    }
    BallScene scene;
    auto& render = scene.Rt().AddSystem<engine::RenderSystem>();
    render.RenderFrame();  // first frame: the atlas and buffers are created
    glFinish();
    for (auto _ : state) {
        render.RenderFrame();
        afterFrame();
    }
    state.counters["drawCalls"] = render.LastFrameStats().drawCalls;
    state.counters["renderers"] = static_cast<double>(render.LastFrameStats().renderers);
}

void BM_Render_BuildAndSubmitFrame2000Balls(benchmark::State& state) {
    RenderFrames(state, [] {});
}
BENCHMARK(BM_Render_BuildAndSubmitFrame2000Balls)->Unit(benchmark::kMicrosecond);

void BM_Render_BuildSubmitAndFinishFrame2000Balls(benchmark::State& state) {
    RenderFrames(state, [] { glFinish(); });
}
BENCHMARK(BM_Render_BuildSubmitAndFinishFrame2000Balls)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
