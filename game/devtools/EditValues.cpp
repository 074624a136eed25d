/*
 * Writes the tuning fields over the live renderer feature's settings in each Update and then has
 * the feature apply them. Other code's changes to the same settings therefore last only until the
 * next Update of this component.
 */
#include "game/devtools/EditValues.h"

#include "game/rendering/MobilePostprocessingRendererFeature.h"

void EditValues::Update() {
    MobilePostprocessingRendererFeature* feature = MobilePostprocessingRendererFeature::instance;
    if (!feature) return;
    // A reference, so the assignments below change the feature's own settings directly.
    MobilePostprocessingSettings& settings = feature->settings;
    settings.blurSettings.enabled = Blur;
    settings.blurSettings.offset = BlurAmount;
    settings.bloomSettings.enabled = Bloom;
    settings.bloomSettings.intensity = BloomAmount;
    settings.bloomSettings.offset = BloomDiffuse;
    settings.bloomSettings.threshold = BloomThreshold;
    settings.adjustmentsSettings.enabled = ImageFiltering;
    // The tuning's 0 is "as it is"; the adjustment's factors are 1 there.
    settings.adjustmentsSettings.contrast = 1.0f + Contrast;
    // Copied without the added 1, as its neutral value is already 0, whereas a Contrast of 0.2
    // becomes the factor 1.2.
    settings.adjustmentsSettings.brightness = Brightness;
    settings.adjustmentsSettings.saturation = 1.0f + Saturation;
    settings.chromaticAbberationSettings.enabled = ChromaticAberration;
    settings.chromaticAbberationSettings.offset = Offset;
    settings.vignetteSettings.enabled = Vignette;
    settings.vignetteSettings.color = VignetteColor;
    settings.vignetteSettings.intensity = VignetteAmount;
    settings.vignetteSettings.radius = VignetteSoftness;
    feature->SetNewPostprocessingValues(settings);
}
