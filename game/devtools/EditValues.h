#pragma once
// The developer panel's tuning of the screen effects: every frame its values are copied into the
// live renderer feature's settings, which then pushes them into the shader. Without a feature
// (no GL, effects missing) nothing happens.
//
// The values follow the tuning names testers know; each lands on the effect that does the same:
// Blur/BlurAmount the blur and its spread, Bloom/BloomAmount/BloomDiffuse/BloomThreshold the
// bloom's intensity, spread and threshold, ImageFiltering with Contrast, Brightness and
// Saturation the colour adjustment (0 leaves the picture as it is), ChromaticAberration/Offset
// the aberration, Vignette/VignetteColor/VignetteAmount/VignetteSoftness the vignette's colour,
// strength and radius.
#include "engine/core/Component.h"

#include <glm/vec4.hpp>

class EditValues : public engine::Component {
    GF_TYPE(EditValues, engine::Component)
public:
    static void DeclareFields(engine::Fields<EditValues>& f) {
        f("Blur", &EditValues::Blur)("BlurAmount", &EditValues::BlurAmount)("Bloom", &EditValues::Bloom)
         ("BloomAmount", &EditValues::BloomAmount)("BloomDiffuse", &EditValues::BloomDiffuse)
         ("BloomThreshold", &EditValues::BloomThreshold)("ImageFiltering", &EditValues::ImageFiltering)
         ("Contrast", &EditValues::Contrast)("Brightness", &EditValues::Brightness)("Saturation", &EditValues::Saturation)
         ("ChromaticAberration", &EditValues::ChromaticAberration)("Offset", &EditValues::Offset)
         ("Vignette", &EditValues::Vignette)("VignetteColor", &EditValues::VignetteColor)
         ("VignetteAmount", &EditValues::VignetteAmount)("VignetteSoftness", &EditValues::VignetteSoftness);
    }

    bool Blur = false;
    float BlurAmount = 1.0f;
    bool Bloom = false;
    float BloomAmount = 1.0f;
    float BloomDiffuse = 1.0f;
    float BloomThreshold = 0.0f;
    bool ImageFiltering = false;
    float Contrast = 0.0f;
    float Brightness = 0.0f;
    float Saturation = 0.0f;
    bool ChromaticAberration = false;
    float Offset = 0.0f;
    bool Vignette = false;
    glm::vec4 VignetteColor{0.0f, 0.0f, 0.0f, 1.0f};
    float VignetteAmount = 0.0f;
    float VignetteSoftness = 0.001f;

    void Update() override;
};
