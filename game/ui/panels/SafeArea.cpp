/*
 * Fits its rectangle to the screen's safe area by turning screen pixels into canvas units. Awake
 * finds the scaler and the rectangle, and the offsets are computed on each
 * ReferenceResolutionChanged, so until the first one the designed layout stands.
 */
#include "game/ui/panels/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ScreenSafeArea.h"

void SafeArea::Awake() {
    canvasScaler = GetGameObject().GetComponentInParent<engine::CanvasScaler>();
    rectTransform = GetComponent<engine::RectTransform>();
    if (!canvasScaler || !rectTransform)
        engine::Log::Warning("[SafeArea] {} needs a RectTransform and a CanvasScaler above it; it stays as designed.",
                             GetGameObject().Path());
    Ostra::Event<ReferenceResolutionChanged>::AddListener({this, &SafeArea::OnReferenceResolutionChanged});
}

void SafeArea::OnDestroy() {
    Ostra::Event<ReferenceResolutionChanged>::RemoveListener({this, &SafeArea::OnReferenceResolutionChanged});
}

void SafeArea::OnReferenceResolutionChanged(const ReferenceResolutionChanged&) {
    if (!canvasScaler || !rectTransform) return;
    const glm::vec2 r = canvasScaler->ReferenceResolution();
    const glm::vec4 s = engine::ScreenSafeArea::Rect();
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());
    // Width and height are divisors below.
    if (w <= 0 || h <= 0) return;
    // Each product before its division, as the canvas's own rounding would have it.
    rectTransform->SetOffsetMin({r.x * s.x / w, r.y * s.y / h});
    // With a reference of 1000 x 2000, a 500 x 1000 screen and a safe area at (0, 50) sized 500 x
    // 900, the offsets are (0, 100) and (0, -100).
    rectTransform->SetOffsetMax({-r.x * (w - s.z - s.x) / w, -r.y * (h - s.w - s.y) / h});
}
