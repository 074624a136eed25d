// One fixed physics step with 500 and 2000 balls in play on a tall course of walls, zig-zag ramps and
// full-width gate triggers whose enters reach a gate component, against raw Box2D stepping the same
// bodies and shapes (with the same top-speed cap) in the same run. The balls are children of one
// object two levels down, as the game holds them (GameManager/Balls): every step reads and writes
// their world poses through that parent. Each benchmark times every step
// of the same stretch of play; the counters give the median and the 99th percentile of a step in
// milliseconds, and the world benchmark its median against the raw one (each timed once before
// and once after the other, so that neither gains or loses by always going first).
// Goal with 2000 balls: median <= 1.10x raw Box2D, and at most half the 3.88 ms median of the same
// step on Box2D 2.4 (release build, this benchmark on the commit before the move to Box2D 3).
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <box2d/math_functions.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr float kRadius = 0.15f;
constexpr float kGravity = -9.81f;
constexpr int kWarmUpSteps = 25;
constexpr int kTimedSteps = 300;

struct Slab {
    glm::vec2 centre;
    glm::vec2 size;
    float degrees;
    bool trigger;
};

// A course 10 wide: ramps every 4 units up to 76 with a gap on alternating sides, and a gate across
// the whole width between every other pair of ramps.
std::vector<Slab> Course() {
    std::vector<Slab> slabs{{{-5, 40}, {0.1f, 80}, 0, false}, {{5, 40}, {0.1f, 80}, 0, false},
                            {{0, 0}, {10, 0.1f}, 0, false}};
    for (int i = 1; i < 20; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        slabs.push_back({{side, 4.0f * i}, {8, 0.05f}, side * 8, false});
        if (i % 2) slabs.push_back({{0, 4.0f * i + 2}, {10, 0.4f}, 0, true});
    }
    return slabs;
}

// Balls in play all along the course: five rows of 20 between each pair of ramps, from the top down.
std::vector<glm::vec2> BallStarts(int count) {
    std::vector<glm::vec2> starts;
    for (int i = 0; i < count; ++i) {
        const int level = 19 - i / 100, row = i % 100 / 20, column = i % 20;
        starts.push_back({-4.75f + 0.5f * column, 4.0f * level + 1.0f + 0.5f * row});
    }
    return starts;
}

class BenchGate : public engine::Component {
    GF_TYPE(BenchGate, engine::Component)
public:
    int passed = 0;
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.GetGameObject().CompareTag("Ball")) ++passed;
    }
};

struct StepTimes {
    std::vector<double> ms;
    double Percentile(double p) {
        std::sort(ms.begin(), ms.end());
        const size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
        return ms[std::clamp<size_t>(rank, 1, ms.size()) - 1];
    }
};

template <class F>
double TimeOne(F&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

StepTimes RunWorld(int balls, int* gatePasses) {
    engine::Runtime runtime;
    auto& world = runtime.AddSystem<engine::PhysicsWorld>(glm::vec2(0, kGravity));
    engine::Scene& scene = runtime.ActiveScene();
    std::vector<BenchGate*> gates;
    for (const Slab& slab : Course()) {
        engine::GameObject* object = scene.CreateGameObject(slab.trigger ? "Gate" : "Wall");
        object->GetTransform().SetPosition({slab.centre, 0});
        object->GetTransform().SetRotation(glm::angleAxis(glm::radians(slab.degrees), glm::vec3(0, 0, 1)));
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->size = slab.size;
        box->isTrigger = slab.trigger;
        if (slab.trigger) gates.push_back(object->AddComponent<BenchGate>());
    }
    engine::Transform& holder = scene.CreateGameObject("GameManager")->GetTransform();
    engine::Transform& parent = scene.CreateGameObject("Balls", &holder)->GetTransform();
    for (const glm::vec2 at : BallStarts(balls)) {
        engine::GameObject* ball = scene.CreateGameObject("Ball", &parent);
        ball->SetTag("Ball");
        ball->GetTransform().SetPosition({at, 0});
        ball->AddComponent<engine::Rigidbody2D>();
        ball->AddComponent<engine::CircleCollider2D>()->radius = kRadius;
    }
    for (int i = 0; i < kWarmUpSteps; ++i) world.Step(kStep);
    StepTimes times;
    for (int i = 0; i < kTimedSteps; ++i) times.ms.push_back(TimeOne([&] { world.Step(kStep); }));
    *gatePasses = 0;
    for (const BenchGate* gate : gates) *gatePasses += gate->passed;
    return times;
}

// What the engine adds to Box2D, done by hand with what a game needs from each step: the enters of
// balls into gates are counted from Box2D's sensor events (which miss a ball whose centre is within
// 0.0005 of a gate's edge: the engine finds overlaps itself, and counts a few more), the top speed
// is capped before each step, every contact begun has its approach speed looked up (as a ball's
// impact sound needs it), and the poses of the bodies that moved are read from the move events.
// The bodies turn fast as the engine's do.
StepTimes RunRaw(int balls, int* gatePasses) {
    b2WorldDef worldDef = b2DefaultWorldDef();
    worldDef.gravity = {0, kGravity};
    const b2WorldId world = b2CreateWorld(&worldDef);
    for (const Slab& slab : Course()) {
        b2BodyDef def = b2DefaultBodyDef();
        def.position = {slab.centre.x, slab.centre.y};
        def.rotation = b2MakeRot(glm::radians(slab.degrees));
        b2ShapeDef shape = b2DefaultShapeDef();
        shape.material.friction = 0.4f;
        shape.isSensor = slab.trigger;
        shape.enableSensorEvents = true;
        const b2Polygon box = b2MakeBox(slab.size.x / 2, slab.size.y / 2);
        b2CreatePolygonShape(b2CreateBody(world, &def), &shape, &box);
    }
    const std::vector<glm::vec2> starts = BallStarts(balls);
    std::vector<b2BodyId> bodies;
    std::vector<b2Transform> poses(starts.size());
    for (const glm::vec2 at : starts) {
        b2BodyDef def = b2DefaultBodyDef();
        def.type = b2_dynamicBody;
        def.position = {at.x, at.y};
        def.userData = &poses[bodies.size()];
        def.angularDamping = 0.05f;
        def.allowFastRotation = true;
        b2ShapeDef shape = b2DefaultShapeDef();
        shape.material.friction = 0.4f;
        shape.density = 1 / (B2_PI * kRadius * kRadius);  // a mass of 1, as the Rigidbody2D sets
        shape.enableSensorEvents = true;
        shape.enableContactEvents = true;
        const b2Circle circle{{0, 0}, kRadius};
        const b2BodyId body = b2CreateBody(world, &def);
        b2CreateCircleShape(body, &shape, &circle);
        bodies.push_back(body);
    }
    std::vector<b2ContactData> contacts;
    const float cap = engine::PhysicsWorld::kDefaultMaxSpeed;
    int passed = 0;
    float approach = 0;  // the fastest impact, kept so that the look-ups are not optimised away
    const auto step = [&] {
        for (const b2BodyId body : bodies) {  // a sleeping body reports no speed
            const b2Vec2 v = b2Body_GetLinearVelocity(body);
            if (b2LengthSquared(v) > cap * cap) b2Body_SetLinearVelocity(body, b2MulSV(cap / b2Length(v), v));
        }
        b2World_Step(world, kStep, 4);
        passed += b2World_GetSensorEvents(world).beginCount;
        const b2ContactEvents begun = b2World_GetContactEvents(world);
        for (int i = 0; i < begun.beginCount; ++i) {
            const b2ContactBeginTouchEvent& e = begun.beginEvents[i];
            const b2ShapeId ball = b2Body_GetType(b2Shape_GetBody(e.shapeIdA)) == b2_dynamicBody ? e.shapeIdA : e.shapeIdB;
            contacts.resize(static_cast<size_t>(b2Shape_GetContactCapacity(ball)));
            const int count = b2Shape_GetContactData(ball, contacts.data(), static_cast<int>(contacts.size()));
            for (int c = 0; c < count; ++c)
                if (B2_ID_EQUALS(contacts[c].shapeIdA, e.shapeIdA) && B2_ID_EQUALS(contacts[c].shapeIdB, e.shapeIdB))
                    for (int p = 0; p < contacts[c].manifold.pointCount; ++p)
                        approach = std::max(approach, -contacts[c].manifold.points[p].normalVelocity);
        }
        const b2BodyEvents moves = b2World_GetBodyEvents(world);
        for (int i = 0; i < moves.moveCount; ++i) *static_cast<b2Transform*>(moves.moveEvents[i].userData) = moves.moveEvents[i].transform;
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    StepTimes times;
    for (int i = 0; i < kTimedSteps; ++i) times.ms.push_back(TimeOne(step));
    *gatePasses = passed;
    benchmark::DoNotOptimize(approach);
    benchmark::DoNotOptimize(poses.data());
    b2DestroyWorld(world);
    return times;
}

void Report(benchmark::State& state, StepTimes& times, int gatePasses) {
    state.counters["median_ms"] = times.Percentile(0.5);
    state.counters["p99_ms"] = times.Percentile(0.99);
    state.counters["gate_passes"] = gatePasses;
}

void BM_PhysicsWorldStep(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int passes = 0, rawPasses = 0;
        StepTimes times, raw;
        const auto runWorld = [&] {
            const StepTimes run = RunWorld(balls, &passes);
            times.ms.insert(times.ms.end(), run.ms.begin(), run.ms.end());
        };
        const auto runRaw = [&] {
            const StepTimes run = RunRaw(balls, &rawPasses);
            raw.ms.insert(raw.ms.end(), run.ms.begin(), run.ms.end());
        };
        runWorld();
        runRaw();
        runRaw();
        runWorld();
        state.SetIterationTime(times.Percentile(0.5) / 1000);
        Report(state, times, passes);
        state.counters["vs_raw"] = times.Percentile(0.5) / raw.Percentile(0.5);
    }
}
BENCHMARK(BM_PhysicsWorldStep)->Arg(500)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PhysicsRawBox2DStep(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int passes = 0;
        StepTimes times = RunRaw(balls, &passes);
        state.SetIterationTime(times.Percentile(0.5) / 1000);
        Report(state, times, passes);
    }
}
BENCHMARK(BM_PhysicsRawBox2DStep)->Arg(500)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
