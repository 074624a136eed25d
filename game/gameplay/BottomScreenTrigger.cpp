/*
 * Keeps a trigger under the view and turns a ball's entry into a BallLeftScreen event, then
 * ignores further balls until a delayed call re-arms it. Start works out the first place from the
 * camera's size, and Update shifts both stored positions when that size changes. A new level or a
 * revive returns the trigger to startPosition.
 */
#include "game/gameplay/BottomScreenTrigger.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/events/GameplayEvents.h"
#include "game/gameplay/Ball.h"

namespace {

float OrthographicSize() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->orthographicSize : 0.0f;
}

}  // namespace

void BottomScreenTrigger::Awake() {
    Ostra::Event<LevelSpawned>::AddListener({this, &BottomScreenTrigger::OnLevelSpawned});
    Ostra::Event<ReviveUsed>::AddListener({this, &BottomScreenTrigger::OnReviveUsed});
}

void BottomScreenTrigger::OnDestroy() {
    Ostra::Event<LevelSpawned>::RemoveListener({this, &BottomScreenTrigger::OnLevelSpawned});
    Ostra::Event<ReviveUsed>::RemoveListener({this, &BottomScreenTrigger::OnReviveUsed});
}

void BottomScreenTrigger::Start() {
    collider = GetComponent<engine::BoxCollider2D>();
    startPosition = GetTransform().Position();
    placedForSize_ = OrthographicSize();
    // Placed at y 0 with a size of 8, the trigger starts at -9.
    startPosition.y -= placedForSize_ + 1.0f;
    MoveTo(startPosition);
}

void BottomScreenTrigger::Update() {
    const float size = OrthographicSize();
    if (size == placedForSize_) return;
    // The view's bottom edge moved by the change of its half height; the steps taken stay.
    const float lower = size - placedForSize_;
    placedForSize_ = size;
    startPosition.y -= lower;
    // If the size grows from 8 to 10 after one step, startPosition goes from -9 to -11 and the
    // trigger from -17 to -19.
    MoveTo(currentPosition - glm::vec3(0.0f, lower, 0.0f));
}

void BottomScreenTrigger::MoveTo(const glm::vec3& position) {
    currentPosition = position;
    GetTransform().SetPosition(position);
}

void BottomScreenTrigger::OnLevelSpawned(const LevelSpawned&) {
    // A re-arm still pending from the last level would open a second crossing too early.
    CancelInvoke("TriggerEnable");
    isTriggered = false;
    MoveTo(startPosition);
}

void BottomScreenTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!Ball::FromCollider(other) || isTriggered) return;
    isTriggered = true;
    // The same distance CameraFollow moves the view on this event, so the trigger keeps its place
    // relative to the view.
    MoveTo(currentPosition - glm::vec3(0.0f, OrthographicSize(), 0.0f));
    BallLeftScreen{}.Invoke();
    Invoke("TriggerEnable", kRearmDelay, [this] { isTriggered = false; });
}
