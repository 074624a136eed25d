#include "game/rendering/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

void CameraShake::Awake() {
    if (engine::Transform* rig = GetTransform().Parent()) originalPosition = rig->Position();
    else engine::Log::Warning("[CameraShake] {}: the camera has no parent rig to shake; shakes move nothing", GetGameObject().Path());
    Ostra::Event<CameraShakeRequested>::AddListener({this, &CameraShake::OnCameraShakeRequested});
}

void CameraShake::OnDestroy() { Ostra::Event<CameraShakeRequested>::RemoveListener({this, &CameraShake::OnCameraShakeRequested}); }

void CameraShake::OnCameraShakeRequested(const CameraShakeRequested& e) { Shake(e.Intensity); }

void CameraShake::Shake(float intensity) { currentIntensity += intensity; }

void CameraShake::LateUpdate() {
    engine::Transform* rig = GetTransform().Parent();
    if (!rig) return;
    // A point of the unit disc, uniform over its area. At rest the offset is nothing whatever the
    // point, and no number is drawn: the game's one random sequence, and so a seeded run's
    // play, is the same with the shake in the scene as without it.
    float x = 0.0f, y = 0.0f;
    while (currentIntensity > 0.0f) {
        x = engine::Random::Range(-1.0f, 1.0f);
        y = engine::Random::Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) break;
    }
    rig->SetPosition(originalPosition + glm::vec3(x * currentIntensity, y * currentIntensity, 0.0f));
    currentIntensity = std::max(0.0f, currentIntensity - decay * engine::Time::UnscaledDeltaTime());
}
