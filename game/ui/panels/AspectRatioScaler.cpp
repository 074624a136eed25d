/*
 * Stores the designed resolution once in Awake and computes each new one from it, not from the
 * previous result, so repeated changes of aspect ratio do not add up.
 */
#include "game/ui/panels/AspectRatioScaler.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "game/events/PanelEvents.h"

#include <algorithm>

void AspectRatioScaler::Awake() {
    canvasScaler = GetComponent<engine::CanvasScaler>();
    if (!canvasScaler) {
        engine::Log::Warning("[AspectRatioScaler] {} has no CanvasScaler; the canvas is not rescaled.",
                             GetGameObject().Path());
        return;
    }
    referenceResolution = canvasScaler->ReferenceResolution();
    referenceAspectRatio = referenceResolution.x / referenceResolution.y;
}

void AspectRatioScaler::Update() {
    if (!canvasScaler || engine::Screen::Height() <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (aspect == currentAspectRatio) return;
    currentAspectRatio = aspect;
    Rescale();
    ReferenceResolutionChanged{}.Invoke();
}

void AspectRatioScaler::Rescale() {
    // A 1080 x 1920 design (0.5625) on a 1080 x 2160 screen (0.5) gives 1.125, hence 1215 x 2160;
    // a wider screen gives less than 1 and is held at 1.
    const float factor = std::max(referenceAspectRatio / currentAspectRatio, 1.0f);
    canvasScaler->SetReferenceResolution(referenceResolution * factor);
}
