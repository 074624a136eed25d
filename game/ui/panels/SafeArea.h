#pragma once
// On a UI rectangle inside a canvas: makes the rectangle cover exactly the screen's safe area
// (the part no notch, rounded corner or system bar covers), in the canvas's units; on a landscape
// screen only a centred column of the canvas's designed portrait shape inside it. It rescales
// whenever the canvas's AspectRatioScaler has changed the reference resolution, which it does in
// the first frame, and whenever the screen's size or safe area changes.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/events/PanelEvents.h"

class SafeArea : public engine::Component {
    GF_TYPE(SafeArea, engine::Component)
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnReferenceResolutionChanged(const ReferenceResolutionChanged&) { Fit(); }
    void Fit();

    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::RectTransform> rectTransform;
    glm::vec2 fittedScreen_{0.0f};
    glm::vec4 fittedSafeArea_{0.0f};
};
