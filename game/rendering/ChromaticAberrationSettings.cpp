/*
 * Publishes the colour split's offset and treats a zero offset as off.
 */
#include "game/rendering/ChromaticAberrationSettings.h"

#include "engine/render/ShaderGlobals.h"

void ChromaticAberrationSettings::SetPropertiesToMaterial(engine::Material& material) const {
    const bool on = enabled && offset > 0.0f;
    SwitchKeyword(material, on);
    // Scales to a fraction of the screen: 2 becomes 0.01.
    if (on) engine::ShaderGlobals::SetFloat("_AberrationOffset", offset * 0.005f);
}

void ChromaticAberrationSettings::ClampToRange(const SettingsRange& range) { range.Clamp(offset, 0.0f, 10.0f, "offset"); }
