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

void SafeArea::Update() {
    // A notch set at run time, or a window resized to the same shape: the canvas did not change.
    if (canvasScaler && (engine::Screen::Size() != fittedScreen_ || engine::ScreenSafeArea::Rect() != fittedSafeArea_)) Fit();
}

void SafeArea::Fit() {
    if (!canvasScaler || !rectTransform) return;
    const glm::vec2 r = canvasScaler->ReferenceResolution();
    const glm::vec2 screen = engine::Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    fittedScreen_ = screen;
    fittedSafeArea_ = engine::ScreenSafeArea::Rect();
    // In landscape the screens stay in a portrait column of their designed shape.
    const glm::vec4 s = engine::ScreenSafeArea::Column(r.y > 0 ? r.x / r.y : 0.0f);
    // Canvas units a pixel, as the canvas scales: on a screen wider than designed the canvas is
    // wider than its reference resolution.
    const float units = 1.0f / canvasScaler->ScaleFactorFor(screen);
    rectTransform->SetOffsetMin({s.x * units, s.y * units});
    rectTransform->SetOffsetMax({-(screen.x - s.z - s.x) * units, -(screen.y - s.w - s.y) * units});
}
