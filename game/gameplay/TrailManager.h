#pragma once
// The finger trail while playing: starts when the primary pointer goes down, follows it on the
// game's plane while held, and stops when it is released or when play ends.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/render/ParticleTrail.h"

#include <glm/vec3.hpp>

class TrailManager : public engine::Component {
    GF_TYPE(TrailManager, engine::Component)
public:
    static void DeclareFields(engine::Fields<TrailManager>& f) { f("trail", &TrailManager::trail); }

    // Screen points are taken this far in front of the camera.
    static constexpr float kPointerDepth = 40.0f;

    engine::Ref<engine::ParticleTrail> trail;
    // Working values of the last frame: the pointer's screen point and the trail's world point.
    glm::vec3 mousePosition{0.0f};
    glm::vec3 newPos{0.0f};

    void Update() override;
};
