/*
 * Steers the particle trail from the pointer once per frame, and only while the game manager is
 * playing.
 */
#include "game/gameplay/TrailManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/gameplay/GameManager.h"

void TrailManager::Update() {
    const GameManager* manager = GameManager::Instance();
    engine::ParticleTrail* effect = trail.Get();
    if (!effect) return;
    if (!manager || !manager->isPlay) {
        // A finger still down when the level ended: its trail ends with the level.
        if (effect->IsPlaying()) effect->Stop();
        return;
    }
    if (engine::Input::PointerDown()) effect->Play();
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the trail still starts and stops, but stays where it is.
    if (engine::Input::PointerHeld() && camera) {
        const glm::vec2 pointer = engine::Input::PointerPosition();
        mousePosition = {pointer.x, pointer.y, kPointerDepth};
        newPos = camera->ScreenToWorldPoint(mousePosition);
        // The conversion gives a depth of its own; the trail is put on the plane z = 0.
        newPos.z = 0;
        effect->GetTransform().SetPosition(newPos);
    }
    if (engine::Input::PointerUp()) effect->Stop();
}
