#pragma once
// A trigger just below the view. When a ball reaches it, it steps down by the main camera's
// orthographic size and raises BallLeftScreen, at most once a second however many balls pass.
// When the view's size changes (a resized window, a phone turned round), the trigger moves with
// the view's bottom edge.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/events/LevelEvents.h"

#include <glm/vec3.hpp>

class BottomScreenTrigger : public engine::Component {
    GF_TYPE(BottomScreenTrigger, engine::Component)
public:
    static constexpr float kRearmDelay = 1.0f;

    // Where the trigger stands at the start of every level: 1 unit below the bottom edge of the
    // view when the trigger is placed at the height of the view's centre.
    glm::vec3 startPosition{0.0f};
    glm::vec3 currentPosition{0.0f};
    bool isTriggered = false;
    engine::Ref<engine::BoxCollider2D> collider;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnLevelSpawned(const LevelSpawned& e);
    // The new balls of a revive fall from the top again: back to where the level began.
    void OnReviveUsed(const ReviveUsed&) {
        if (LevelSpawned::Last()) OnLevelSpawned(*LevelSpawned::Last());
    }
    void MoveTo(const glm::vec3& position);

    float placedForSize_ = 0.0f;  // the orthographic size the positions were worked out for
};
