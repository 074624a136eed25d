#include "game/gameplay/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

void Ball::Awake() { Ostra::Event<LevelFinished>::AddListener({this, &Ball::OnLevelFinished}); }

void Ball::OnDestroy() { Ostra::Event<LevelFinished>::RemoveListener({this, &Ball::OnLevelFinished}); }

void Ball::OnLevelFinished(const LevelFinished&) { engine::Destroy(&GetGameObject()); }

engine::GameObject* Ball::FromCollider(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    return object.CompareTag(kTag) ? &object : nullptr;
}

glm::vec2 Ball::VelocityOf(const engine::GameObject& ball) {
    const auto* body = ball.GetComponent<engine::Rigidbody2D>();
    return body ? body->Velocity() : glm::vec2(0.0f);
}
