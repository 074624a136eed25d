/*
 * Publishes the three colour adjustments while they are enabled and limits their ranges.
 */
#include "game/rendering/ColorAdjustmentSettings.h"

#include "engine/render/ShaderGlobals.h"

void ColorAdjustmentSettings::SetPropertiesToMaterial(engine::Material& material) const {
    SwitchKeyword(material, enabled);
    // The globals keep their last values while the effect is off.
    if (!enabled) return;
    engine::ShaderGlobals::SetFloat("_Contrast", contrast);
    engine::ShaderGlobals::SetFloat("_Brightness", brightness);
    engine::ShaderGlobals::SetFloat("_Saturation", saturation);
}

void ColorAdjustmentSettings::ClampToRange(const SettingsRange& range) {
    range.Clamp(saturation, 0.0f, 3.0f, "saturation");
    range.Clamp(contrast, 0.0f, 3.0f, "contrast");
    // Brightness is added, so it may be negative; the factors above stop at 0.
    range.Clamp(brightness, -1.0f, 1.0f, "brightness");
}
