#pragma once
// On the view: steps down by the main camera's orthographic size (half the visible height) each
// time a ball passes below the view, until the level is won. Back to the start on each new level.
// The view moves within its parent, the camera rig, whose place belongs to the shake (CameraShake
// holds the rig at its rest position, jittered while it shakes): a step taken mid-shake lands
// where it would have without the shake. The main scene's rig rests at the world's origin, so the
// positions here are world positions too; a view without a parent moves in the world.
#include "engine/core/Component.h"
#include "game/events/GameplayEvents.h"
#include "game/events/LevelEvents.h"

#include <glm/vec3.hpp>

class CameraFollow : public engine::Component {
    GF_TYPE(CameraFollow, engine::Component)
public:
    static void DeclareFields(engine::Fields<CameraFollow>& f) { f("startPosition", &CameraFollow::startPosition); }

    // Where the view stands at the start of every level (in its rig).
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
