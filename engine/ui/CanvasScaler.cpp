#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    float scale = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0) {
        const glm::vec2 ratio = screen / referenceResolution;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // In log space, so that a screen twice as wide and half as high as designed scales by 1 at 0.5.
                const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                scale = std::exp2(std::log2(ratio.x) * (1.0f - match) + std::log2(ratio.y) * match);
                break;
            }
            case ScreenMatchMode::Expand: scale = std::min(ratio.x, ratio.y); break;
            case ScreenMatchMode::Shrink: scale = std::max(ratio.x, ratio.y); break;
        }
    }
    // A zero-size (minimised) screen or a zero factor would divide the canvas by nothing.
    return std::isfinite(scale) && scale > 1e-4f ? scale : 1e-4f;
}

}  // namespace engine
