/*
 * Applies one operation to all seven effects: clamping their numbers, switching them on, or asking
 * whether one is on. Each method names the effects by hand, so a new effect has to be added to all
 * three.
 */
#include "game/rendering/MobilePostprocessingSettings.h"

#include <algorithm>
#include <initializer_list>

void MobilePostprocessingSettings::ClampToRange(const std::string& asset, std::set<std::string>& warned) {
    // The path given here prefixes the field name: "settings.vignetteSettings" and "radius" make
    // "settings.vignetteSettings.radius", which keeps equally named fields of two effects apart in
    // `warned`.
    chromaticAbberationSettings.ClampToRange({asset, "settings.chromaticAbberationSettings", warned});
    outlineSettings.ClampToRange({asset, "settings.outlineSettings", warned});
    blurSettings.ClampToRange({asset, "settings.blurSettings", warned});
    bloomSettings.ClampToRange({asset, "settings.bloomSettings", warned});
    adjustmentsSettings.ClampToRange({asset, "settings.adjustmentsSettings", warned});
    grainSettings.ClampToRange({asset, "settings.grainSettings", warned});
    vignetteSettings.ClampToRange({asset, "settings.vignetteSettings", warned});
}

void MobilePostprocessingSettings::EnableEvery() {
    for (PostprocessSettings* settings : std::initializer_list<PostprocessSettings*>{
             &chromaticAbberationSettings, &outlineSettings, &blurSettings, &bloomSettings, &adjustmentsSettings, &grainSettings,
             &vignetteSettings})
        settings->enabled = true;
    // AnyEnabled doesn't count a blur with 0 iterations, so 0 is raised to 1 here; 3 stays 3.
    blurSettings.iterations = std::max(blurSettings.iterations, 1);
}

bool MobilePostprocessingSettings::AnyEnabled() const {
    return chromaticAbberationSettings.enabled || outlineSettings.enabled || (blurSettings.enabled && blurSettings.iterations >= 1) ||
           bloomSettings.enabled || adjustmentsSettings.enabled || grainSettings.enabled || vignetteSettings.enabled;
}
