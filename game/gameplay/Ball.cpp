/*
 * Removes the ball's object when its level finishes or is replaced, and gives the gates shared
 * helpers to recognize a ball and read its velocity.
 */
#include "game/gameplay/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

void Ball::Awake() {
    Ostra::Event<LevelFinished>::AddListener({this, &Ball::OnLevelFinished});
    Ostra::Event<LevelTransitionStarted>::AddListener({this, &Ball::OnLevelTransitionStarted});
}

// Removes the same object and method pairs that Awake added, so that no listener entry is left
// pointing at a destroyed component.
void Ball::OnDestroy() {
    Ostra::Event<LevelFinished>::RemoveListener({this, &Ball::OnLevelFinished});
    Ostra::Event<LevelTransitionStarted>::RemoveListener({this, &Ball::OnLevelTransitionStarted});
}

void Ball::OnLevelFinished(const LevelFinished&) { engine::Destroy(&GetGameObject()); }

void Ball::OnLevelTransitionStarted(const LevelTransitionStarted&) {
    // Out of the physics world at once: the next level's balls may drop in this very frame.
    GetGameObject().SetActive(false);
    engine::Destroy(&GetGameObject());
}

engine::GameObject* Ball::FromCollider(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    return object.CompareTag(kTag) ? &object : nullptr;
}

glm::vec2 Ball::VelocityOf(const engine::GameObject& ball) {
    const auto* body = ball.GetComponent<engine::Rigidbody2D>();
    // A ball without a body counts as standing still, so a gate that copies its motion passes on
    // (0, 0).
    return body ? body->Velocity() : glm::vec2(0.0f);
}
