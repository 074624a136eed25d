#pragma once
// Film grain: a noise of `color` over the picture, changing every frame, `intensity` strong.
#include "engine/core/Reflection.h"
#include "game/rendering/PostprocessSettings.h"

#include <glm/vec4.hpp>

class GrainSettings : public PostprocessSettings {
public:
    static void DeclareFields(engine::Fields<GrainSettings>& f) {
        f("enabled", &GrainSettings::enabled)("color", &GrainSettings::color)("intensity", &GrainSettings::intensity);
    }

    GrainSettings() : PostprocessSettings("USE_GRAIN") {}

    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    float intensity = 0.5f;

    void SetPropertiesToMaterial(engine::Material& material) const override;
    void ClampToRange(const SettingsRange& range) override;
};
