/*
 * Turns the outline settings into a shader keyword and three global values, and clamps the two
 * plain numbers among them.
 */
#include "game/rendering/ScreenDepthOutlineSettings.h"

#include "engine/render/ShaderGlobals.h"

void ScreenDepthOutlineSettings::SetPropertiesToMaterial(engine::Material& material) const {
    // An enabled outline with offset 0 counts as off. An offset of -0.01 ends the same way, as
    // clamping brings it to 0.
    const bool on = enabled && offset > 0.0f;
    SwitchKeyword(material, on);
    if (!on) return;
    // The shader takes the offset negated.
    engine::ShaderGlobals::SetFloat("_ScreenOutlineOffset", -offset);
    engine::ShaderGlobals::SetFloat("_ScreenOutlineThreshold", threshold);
    engine::ShaderGlobals::SetColor("_ScreenOutlineColor", color);
}

void ScreenDepthOutlineSettings::ClampToRange(const SettingsRange& range) {
    range.Clamp(offset, 0.0f, 0.05f, "offset");
    range.Clamp(threshold, 0.0f, 1.0f, "threshold");
}
