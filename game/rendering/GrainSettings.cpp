/*
 * Publishes the grain's strength and colour while it can be seen.
 */
#include "game/rendering/GrainSettings.h"

#include "engine/render/ShaderGlobals.h"

void GrainSettings::SetPropertiesToMaterial(engine::Material& material) const {
    // Zero intensity counts as off, so the keyword goes off with it.
    const bool on = enabled && intensity > 0.0f;
    SwitchKeyword(material, on);
    if (!on) return;
    engine::ShaderGlobals::SetFloat("_GrainIntensity", intensity);
    engine::ShaderGlobals::SetColor("_GrainColor", color);
}

void GrainSettings::ClampToRange(const SettingsRange& range) { range.Clamp(intensity, 0.0f, 1.0f, "intensity"); }
