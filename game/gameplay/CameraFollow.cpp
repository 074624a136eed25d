/*
 * Moves the view down in steps as BallLeftScreen arrives, counting from its own currentPosition. A
 * new level or a revive resets both that position and the win flag. A win only sets the flag, so
 * the view stays where it is until the next reset.
 */
#include "game/gameplay/CameraFollow.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void CameraFollow::Awake() {
    Ostra::Event<LevelSpawned>::AddListener({this, &CameraFollow::OnLevelSpawned});
    Ostra::Event<ReviveUsed>::AddListener({this, &CameraFollow::OnReviveUsed});
    Ostra::Event<BallLeftScreen>::AddListener({this, &CameraFollow::OnBallLeftScreen});
    Ostra::Event<LevelWin>::AddListener({this, &CameraFollow::OnLevelWin});
}

void CameraFollow::OnDestroy() {
    // Mirrors Awake: a listener added there needs its removal here.
    Ostra::Event<LevelSpawned>::RemoveListener({this, &CameraFollow::OnLevelSpawned});
    Ostra::Event<ReviveUsed>::RemoveListener({this, &CameraFollow::OnReviveUsed});
    Ostra::Event<BallLeftScreen>::RemoveListener({this, &CameraFollow::OnBallLeftScreen});
    Ostra::Event<LevelWin>::RemoveListener({this, &CameraFollow::OnLevelWin});
}

void CameraFollow::OnLevelSpawned(const LevelSpawned&) {
    isWin = false;
    GetTransform().SetLocalPosition(startPosition);
    currentPosition = GetTransform().LocalPosition();
}

void CameraFollow::OnBallLeftScreen(const BallLeftScreen&) {
    const engine::Camera* camera = engine::Camera::Main();
    if (isWin || !camera) return;
    // With a size of 8, a view starting at y 0 goes to -8, then -16.
    currentPosition.y -= camera->orthographicSize;
    GetTransform().SetLocalPosition(currentPosition);
}

void CameraFollow::OnLevelWin(const LevelWin&) { isWin = true; }
