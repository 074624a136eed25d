#pragma once
// Shakes the camera's parent rig around its rest position on CameraShakeRequested: each frame,
// after every other update, the rig stands at its rest position plus a random point of the circle
// of radius `currentIntensity` (in the x-y plane), and the intensity falls by `decay` a second of
// real time. Requests add up. While this is active the rig stays at its rest position.
#include "engine/core/Component.h"
#include "game/events/ServiceEvents.h"

#include <glm/vec3.hpp>

class CameraShake : public engine::Component {
    GF_TYPE(CameraShake, engine::Component)
public:
    static void DeclareFields(engine::Fields<CameraShake>& f) { f("decay", &CameraShake::decay); }

    float decay = 2.0f;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    // Adds to the present intensity, as a request does.
    void Shake(float intensity);

    float CurrentIntensity() const { return currentIntensity; }

private:
    void OnCameraShakeRequested(const CameraShakeRequested& e);

    float currentIntensity = 0.0f;
    glm::vec3 originalPosition{0.0f};
};
