/*
 * Couples the vignette's reflected fields with the two overrides that clamp them and send them to
 * the shader. The base class supplies the on/off flag and the keyword switch.
 */
#pragma once
// The screen's edges darkened towards `color`: complete at `radius` (1: the corners), `intensity` strong.
#include "engine/core/Reflection.h"
#include "game/rendering/PostprocessSettings.h"

#include <glm/vec4.hpp>

class VignetteSettings : public PostprocessSettings {
public:
    static void DeclareFields(engine::Fields<VignetteSettings>& f) {
        // `enabled` is inherited but has to be listed here, as the base class declares no
        // reflected fields.
        f("enabled", &VignetteSettings::enabled)("color", &VignetteSettings::color)("intensity", &VignetteSettings::intensity)
         ("radius", &VignetteSettings::radius);
    }

    // Without this argument the keyword would stay the base's "NO_KEYWORD".
    VignetteSettings() : PostprocessSettings("USE_VIGNETTE") {}

    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    float intensity = 1.0f;
    float radius = 1.0f;

    void SetPropertiesToMaterial(engine::Material& material) const override;
    void ClampToRange(const SettingsRange& range) override;
};
