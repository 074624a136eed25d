#pragma once
// On the view: steps down by the main camera's orthographic size (half the visible height) each
// time a ball passes below the view, until the level is won. Back to the start on each new level.
#include "engine/core/Component.h"
#include "game/events/GameplayEvents.h"
#include "game/events/LevelEvents.h"

#include <glm/vec3.hpp>

class CameraFollow : public engine::Component {
    GF_TYPE(CameraFollow, engine::Component)
public:
    static void DeclareFields(engine::Fields<CameraFollow>& f) { f("startPosition", &CameraFollow::startPosition); }

    // World position of the view at the start of every level.
    glm::vec3 startPosition{0.0f};
    glm::vec3 currentPosition{0.0f};
    bool isWin = false;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelSpawned(const LevelSpawned& e);
    // The new balls of a revive fall from the top again: back to where the level began.
    void OnReviveUsed(const ReviveUsed&) {
        if (LevelSpawned::Last()) OnLevelSpawned(*LevelSpawned::Last());
    }
    void OnBallLeftScreen(const BallLeftScreen& e);
    void OnLevelWin(const LevelWin& e);
};
