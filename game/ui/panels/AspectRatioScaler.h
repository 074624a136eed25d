#pragma once
// On a UI canvas beside its CanvasScaler: on a screen narrower than the designed aspect ratio
// the canvas's reference resolution grows in both axes, so that the designed width still fits
// (a 1080 x 1920 design on a 1080 x 2400 phone becomes 1350 x 2400); on a wider screen it stays
// as designed. It checks every frame and raises ReferenceResolutionChanged only when the
// screen's aspect ratio has changed (always in the first frame), for the SafeArea below.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/CanvasScaler.h"

#include <glm/vec2.hpp>

class AspectRatioScaler : public engine::Component {
    GF_TYPE(AspectRatioScaler, engine::Component)
public:
    void Awake() override;
    void Update() override;

    // The screen aspect ratio (width / height) the last rescale was made for; 0 before the first.
    float CurrentAspectRatio() const { return currentAspectRatio; }

private:
    void Rescale();

    engine::Ref<engine::CanvasScaler> canvasScaler;
    glm::vec2 referenceResolution{0.0f};
    float referenceAspectRatio = 0.0f;
    float currentAspectRatio = 0.0f;
};
