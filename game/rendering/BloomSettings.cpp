/*
 * Passes the bloom's numbers to the shaders as globals and keeps them in range.
 */
#include "game/rendering/BloomSettings.h"

#include "engine/render/ShaderGlobals.h"

void BloomSettings::SetPropertiesToMaterial(engine::Material& material) const {
    // Switched before the early return, so that turning the bloom off still reaches the material.
    SwitchKeyword(material, enabled);
    if (!enabled) return;
    engine::ShaderGlobals::SetFloat("_BloomIntensity", intensity);
    engine::ShaderGlobals::SetFloat("_BloomThreshold", threshold);
    engine::ShaderGlobals::SetFloat("_BloomOffset", offset);
}

void BloomSettings::ClampToRange(const SettingsRange& range) {
    range.Clamp(intensity, 0.0f, 10.0f, "intensity");
    range.Clamp(offset, 0.0f, 16.0f, "offset");
    range.Clamp(threshold, 0.0f, 2.0f, "threshold");
}
