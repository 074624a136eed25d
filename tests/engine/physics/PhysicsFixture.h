#pragma once
// A headless runtime with a physics world, small builders for balls and walls, and a probe that
// writes down the physics callbacks its object hears.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/RuntimeFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

struct Heard {
    std::string what;   // "enter", "exit" or "hit"
    std::string other;  // the other party's object name
    float impulse = 0;
    glm::vec2 normal{0.0f};
    glm::vec2 ownPosition{0.0f};  // where the probe's object stood when it heard it
};

class Probe : public engine::Component {
    GF_TYPE(Probe, engine::Component)
public:
    std::vector<Heard> heard;
    // Runs after recording: lets a test act inside a callback.
    std::function<void(const std::string& what, engine::Collider& other)> then;

    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) out.push_back(h.what + " " + h.other);
        return out;
    }
    void OnTriggerEnter(engine::Collider& other) override { Record("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Record("exit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        heard.push_back({"hit", c.GetGameObject().Name(), c.impulse, c.normal, glm::vec2(GetTransform().Position())});
        if (then) then("hit", c.collider);
    }

private:
    void Record(const std::string& what, engine::Collider& other) {
        heard.push_back({what, other.GetGameObject().Name(), 0, {}, glm::vec2(GetTransform().Position())});
        if (then) then(what, other);
    }
};

class PhysicsTest : public testing_support::RuntimeFixture {
protected:
    static constexpr float kStep = 0.02f;

    PhysicsTest() : world(Rt().AddSystem<engine::PhysicsWorld>()) {}

    engine::GameObject* Make(const std::string& name, glm::vec2 position, engine::Transform* parent = nullptr) {
        engine::GameObject* object = ActiveScene().CreateGameObject(name, parent);
        object->GetTransform().SetPosition({position, 0.0f});
        return object;
    }
    // A dynamic ball tagged "Ball" with a mass of 1.
    engine::GameObject* Ball(const std::string& name, glm::vec2 position, float radius = 0.1f) {
        engine::GameObject* ball = Make(name, position);
        ball->SetTag("Ball");
        ball->AddComponent<engine::Rigidbody2D>();
        ball->AddComponent<engine::CircleCollider2D>()->radius = radius;
        return ball;
    }
    // A static box; a trigger when asked.
    engine::GameObject* Box(const std::string& name, glm::vec2 position, glm::vec2 size, bool trigger = false) {
        engine::GameObject* box = Make(name, position);
        auto* collider = box->AddComponent<engine::BoxCollider2D>();
        collider->size = size;
        collider->isTrigger = trigger;
        return box;
    }
    Probe* Listen(engine::GameObject* object) { return object->AddComponent<Probe>(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }
    static engine::Rigidbody2D& Body(engine::GameObject* object) { return *object->GetComponent<engine::Rigidbody2D>(); }
    static glm::vec2 Where(engine::GameObject* object) { return glm::vec2(object->GetTransform().Position()); }

    engine::PhysicsWorld& world;
};

}  // namespace physics_test
