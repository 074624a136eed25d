#pragma once
// On every ball. The cup marks a ball the first time it lands, so that it is counted once; every
// ball goes away when its level finishes, whatever the result, and when its level is replaced
// without having finished (a level chosen on the level-select slider).
#include "engine/core/Component.h"
#include "game/events/LevelEvents.h"

#include <glm/vec2.hpp>

class Ball : public engine::Component {
    GF_TYPE(Ball, engine::Component)
public:
    static constexpr const char* kTag = "Ball";

    // Set by the cup when the ball lands.
    bool isFinish = false;

    // The ball a collider belongs to (its object is tagged "Ball"), or nullptr.
    static engine::GameObject* FromCollider(engine::Collider& other);
    static glm::vec2 VelocityOf(const engine::GameObject& ball);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelFinished(const LevelFinished& e);
    void OnLevelTransitionStarted(const LevelTransitionStarted& e);
};
