/*
 * Turns the vignette settings into a shader keyword and three global values, and clamps intensity
 * and radius.
 */
#include "game/rendering/VignetteSettings.h"

#include "engine/render/ShaderGlobals.h"

void VignetteSettings::SetPropertiesToMaterial(engine::Material& material) const {
    // Intensity 0 disables the keyword even when the effect is enabled, and the globals keep their
    // earlier values.
    const bool on = enabled && intensity > 0.0f;
    SwitchKeyword(material, on);
    if (!on) return;
    // The shader takes the radius negated.
    engine::ShaderGlobals::SetFloat("_VignetteRadius", -radius);
    engine::ShaderGlobals::SetFloat("_VignetteIntensity", intensity);
    engine::ShaderGlobals::SetColor("_VignetteColor", color);
}

void VignetteSettings::ClampToRange(const SettingsRange& range) {
    range.Clamp(intensity, 0.0f, 1.0f, "intensity");
    // The lower bound is above zero: a radius of 0 becomes 0.05 and reaches the shader as -0.05.
    range.Clamp(radius, 0.05f, 3.0f, "radius");
}
