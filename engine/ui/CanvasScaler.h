#pragma once
// How many screen pixels a canvas unit covers. Screens are designed at a reference resolution
// (1080 x 1920 portrait by default) and scale with the screen: matched on width (0), on height
// (1) or between (a logarithmic blend, so that halving one side and doubling the other cancel).
// Sits on the object of a root Canvas; without one a canvas unit is one pixel.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
GF_ENUM_NAMES(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

// ScaleWithScreenSize: blend width and height by `matchWidthOrHeight`, or take whichever makes
// the whole reference fit (Expand) or fill (Shrink) the screen.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
GF_ENUM_NAMES(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

class CanvasScaler : public Component {
    GF_TYPE(CanvasScaler, Component)
public:
    static void DeclareFields(Fields<CanvasScaler>& f) {
        f("uiScaleMode", &CanvasScaler::uiScaleMode)("scaleFactor", &CanvasScaler::scaleFactor)
         ("referenceResolution", &CanvasScaler::referenceResolution)("screenMatchMode", &CanvasScaler::screenMatchMode)
         ("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // ConstantPixelSize: pixels a canvas unit.
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;

    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { referenceResolution = value; }

    // Pixels per canvas unit on a screen of this many pixels (always above zero).
    float ScaleFactorFor(glm::vec2 screenPixels) const;
};

}  // namespace engine
