#pragma once
// The settings of every screen effect, one object each, as the renderer feature's asset holds them.
#include "engine/core/Reflection.h"
#include "game/rendering/BloomSettings.h"
#include "game/rendering/BlurSettings.h"
#include "game/rendering/ChromaticAberrationSettings.h"
#include "game/rendering/ColorAdjustmentSettings.h"
#include "game/rendering/GrainSettings.h"
#include "game/rendering/ScreenDepthOutlineSettings.h"
#include "game/rendering/VignetteSettings.h"

#include <set>
#include <string>

struct MobilePostprocessingSettings {
    static void DeclareFields(engine::Fields<MobilePostprocessingSettings>& f) {
        f("chromaticAbberationSettings", &MobilePostprocessingSettings::chromaticAbberationSettings)
         ("outlineSettings", &MobilePostprocessingSettings::outlineSettings)
         ("blurSettings", &MobilePostprocessingSettings::blurSettings)
         ("bloomSettings", &MobilePostprocessingSettings::bloomSettings)
         ("adjustmentsSettings", &MobilePostprocessingSettings::adjustmentsSettings)
         ("grainSettings", &MobilePostprocessingSettings::grainSettings)
         ("vignetteSettings", &MobilePostprocessingSettings::vignetteSettings);
    }

    ChromaticAberrationSettings chromaticAbberationSettings;
    ScreenDepthOutlineSettings outlineSettings;
    BlurSettings blurSettings;
    BloomSettings bloomSettings;
    ColorAdjustmentSettings adjustmentsSettings;
    GrainSettings grainSettings;
    VignetteSettings vignetteSettings;

    // Clamps every object's parameters, warning once per field (`warned` remembers which) with
    // `asset` and the field's path under "settings".
    void ClampToRange(const std::string& asset, std::set<std::string>& warned);
    // Every effect on, each with its own parameters (the blur with at least one iteration).
    void EnableEvery();
    // Some effect changes the picture: a keyword effect, the blur or the bloom is on.
    bool AnyEnabled() const;
};
