#pragma once
// A headless runtime that plays the ball game on small courses built in code: physics, pointer
// input and tweens as in the game, a real SQLite store behind the saved progress, the game
// manager with its balls parent, a main camera, the game's own ball template, and a record of the
// events delivered.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenRunner.h"
#include "game/events/EventQueue.h"
#include "game/events/Events.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/gameplay/LabelScaler.h"
#include "game/levels/CustomLevel.h"
#include "game/levels/LevelTypes.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"
#include "game/ui/effects/EffectsTypes.h"
#include "tests/support/RuntimeFixture.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gameplay_test {

// One delivered event as the tests read it: its type, the game time of its delivery, and the
// fields of the level events that the ball game raises.
struct Delivered {
    std::string type;
    float at = 0;
    int32_t totalScore = -1;                 // ScoreAdded, LevelFinished
    std::optional<LevelResult> result;       // LevelFinished
    int32_t levelIndex = -1;                 // LevelFinished
    glm::vec3 sourcePosition{0.0f};          // ScoreAdded
};

inline Delivered Describe(const Ostra::Internal::AbstractEvent& e) {
    Delivered d;
    d.type = e.TypeName();
    d.at = engine::Time::Now();
    if (const auto* score = dynamic_cast<const ScoreAdded*>(&e)) {
        d.totalScore = score->TotalScore;
        d.sourcePosition = score->SourcePosition;
    } else if (const auto* finished = dynamic_cast<const LevelFinished*>(&e)) {
        d.totalScore = finished->TotalScore;
        d.result = finished->LevelResult;
        d.levelIndex = finished->LevelIndex;
    }
    return d;
}

// Advances the tweens in the frame loop's tween phase, as the game does.
class TweenPhase : public engine::System {
public:
    void OnPhase(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::Tweens)
            engine::tween::TweenRunner::Current().Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    }
};

// The engine systems the game runs with, headless.
inline void AddGameSystems(engine::Runtime& runtime) {
    runtime.AddSystem<engine::InputSystem>();
    runtime.AddSystem<engine::PhysicsWorld>();
    runtime.AddSystem<TweenPhase>();
}

inline void RegisterTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    RegisterLevelTypes();
    RegisterGameplayTypes();
    RegisterEffectsTypes();  // the ball template's impact sound
}

class GameplayTest : public testing_support::RuntimeFixture {
protected:
    // A tolerance of one frame (and a little) for moments measured in frames.
    static constexpr float kOneFrame = 1.0f / 60.0f + 1e-4f;

    GameplayTest() {
        RegisterTypes();
        AddGameSystems(Rt());
        // What the pieces save is no part of these tests: it stays in memory.
        Prefs::UseStore(std::make_shared<engine::MemoryPrefsStore>());
        Ostra::Internal::EventQueue::SetDeliveryObserver(
            [this](const Ostra::Internal::AbstractEvent& e) { events.push_back(Describe(e)); });
        engine::Input::Reset();
        ballTemplate = Rt().Assets().LoadTemplate("templates/ball.json");
        camera = &Build("MainCamera", {0, 0}, [](engine::GameObject& o) {
                      o.SetTag(engine::Camera::kMainCameraTag);
                      o.AddComponent<engine::Camera>()->orthographicSize = 5;
                  }).GetTransform();
        camera->SetPosition({0, 0, -10});
        engine::GameObject& manager = Build("GameManager", {0, 0}, [](engine::GameObject& o) { o.AddComponent<GameManager>(); });
        engine::GameObject* balls = ActiveScene().CreateGameObject("Balls", &manager.GetTransform());
        manager.GetComponent<GameManager>()->ballsTransform = &balls->GetTransform();
    }
    ~GameplayTest() override {
        Ostra::Internal::EventQueue::SetDeliveryObserver({});
        Prefs::UseStore(nullptr);
    }

    // An object made inactive, configured, then woken, so its components wake with their fields set.
    engine::GameObject& Build(const std::string& name, glm::vec2 position,
                              const std::function<void(engine::GameObject&)>& configure, engine::Transform* parent = nullptr) {
        engine::GameObject* object = ActiveScene().CreateGameObject(name, parent);
        object->SetActive(false);
        object->GetTransform().SetPosition({position, 0.0f});
        configure(*object);
        object->SetActive(true);
        return *object;
    }
    // A static solid box.
    engine::GameObject& Wall(const std::string& name, glm::vec2 position, glm::vec2 size, float angle = 0) {
        return Build(name, position, [&](engine::GameObject& o) {
            auto* box = o.AddComponent<engine::BoxCollider2D>();
            box->size = size;
            box->angle = angle;
        });
    }
    // A gate of type T with a trigger volume and a label child; `configure` sets the counts.
    template <class T>
    T& Gate(const std::string& name, glm::vec2 position, const std::function<void(T&)>& configure,
            glm::vec2 size = {2.4f, 0.8f}) {
        T* gate = nullptr;
        Build(name, position, [&](engine::GameObject& o) {
            auto* box = o.AddComponent<engine::BoxCollider2D>();
            box->size = size;
            box->isTrigger = true;
            gate = o.AddComponent<T>();
            engine::GameObject* label = ActiveScene().CreateGameObject("Label", &o.GetTransform());
            if constexpr (requires { gate->label; }) gate->label = label->AddComponent<engine::TextLabel>();
            if constexpr (requires { gate->scaler; }) gate->scaler = label->AddComponent<LabelScaler>();
            if constexpr (requires { gate->ballTemplate; }) gate->ballTemplate = ballTemplate;
            configure(*gate);
        });
        return *gate;
    }
    // A ball in play, from the game's own ball template.
    engine::GameObject& BallAt(glm::vec2 position, glm::vec2 velocity = {}) {
        return GameManager::CreateBall(*ballTemplate, {position, 0.0f}, velocity);
    }

    static std::shared_ptr<CustomLevel> Level(int32_t ballsStartCount, int32_t amountBallsToWin) {
        auto level = std::make_shared<CustomLevel>();
        level->ballsStartCount = ballsStartCount;
        level->amountBallsToWin = amountBallsToWin;
        return level;
    }
    void Spawned(std::shared_ptr<CustomLevel> level) { LevelSpawned{std::move(level)}.Invoke(); }
    static void Started(int32_t index = 0) { LevelStarted{index, 0, 0}.Invoke(); }
    static size_t InPlay() { return GameManager::balls.size(); }
    size_t Count(std::string_view type) const {
        return std::count_if(events.begin(), events.end(), [&](const Delivered& d) { return d.type == type; });
    }
    // Deliveries of one type, in order.
    std::vector<Delivered> Of(std::string_view type) const {
        std::vector<Delivered> out;
        std::copy_if(events.begin(), events.end(), std::back_inserter(out), [&](const Delivered& d) { return d.type == type; });
        return out;
    }
    // Type names of the deliveries of the given types, in order.
    std::vector<std::string> Sequence(std::initializer_list<std::string_view> types) const {
        std::vector<std::string> out;
        for (const Delivered& d : events)
            if (std::find(types.begin(), types.end(), d.type) != types.end()) out.push_back(d.type);
        return out;
    }
    static float Now() { return engine::Time::Now(); }

    engine::TemplateRef ballTemplate;
    engine::Transform* camera = nullptr;
    // The events delivered, in order.
    std::vector<Delivered> events;

private:
    engine::tween::TweenRunner tweens_;
};

}  // namespace gameplay_test
