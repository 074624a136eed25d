/*
 * Holds the colour adjustments with defaults that change nothing, so enabling the effect alone
 * leaves the picture as it was.
 */
#pragma once
// Saturation and contrast as factors (1: unchanged) and brightness added (0: unchanged).
#include "engine/core/Reflection.h"
#include "game/rendering/PostprocessSettings.h"

class ColorAdjustmentSettings : public PostprocessSettings {
public:
    static void DeclareFields(engine::Fields<ColorAdjustmentSettings>& f) {
        f("enabled", &ColorAdjustmentSettings::enabled)("saturation", &ColorAdjustmentSettings::saturation)
         ("contrast", &ColorAdjustmentSettings::contrast)("brightness", &ColorAdjustmentSettings::brightness);
    }

    // The render pass checks this keyword on the material: while it is on, the composite needs the
    // scene as a picture to read.
    ColorAdjustmentSettings() : PostprocessSettings("USE_ADJUSTMENTS") {}

    float saturation = 1.0f;
    float contrast = 1.0f;
    float brightness = 0.0f;

    void SetPropertiesToMaterial(engine::Material& material) const override;
    void ClampToRange(const SettingsRange& range) override;
};
