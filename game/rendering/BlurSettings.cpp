/*
 * Publishes the blur's spread; the pass reads the other numbers itself.
 */
#include "game/rendering/BlurSettings.h"

#include "engine/render/ShaderGlobals.h"

void BlurSettings::SetPropertiesToMaterial(engine::Material&) const {
    if (iterations == 1 || !enabled) return;
    engine::ShaderGlobals::SetFloat("_BlurOffset", offset);
}

void BlurSettings::ClampToRange(const SettingsRange& range) {
    range.Clamp(iterations, 0, 8, "iterations");
    range.Clamp(offset, 0.0f, 16.0f, "offset");
    // At least 1, since the pass divides the screen size by it.
    range.Clamp(downsample, 1, 16, "downsample");
}
