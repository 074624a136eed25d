/*
 * Each function gives To a getter, a setter, an end value and a duration for one property of a UI
 * element, and returns the tween so that the caller can chain settings such as an ease.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

Tween AnchoredMoveTo(RectTransform& rect, glm::vec2 end, float duration) {
    RectTransform* r = &rect;
    // The lambdas hold a bare pointer, so the life token set as target is what ties the tween to
    // the element; a new tween here needs it too, or it could write to a destroyed one.
    return To([r] { return r->anchoredPosition; }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, end, duration)
        .SetTarget(rect.LifeToken());
}

Tween SizeTo(RectTransform& rect, glm::vec2 end, float duration) {
    RectTransform* r = &rect;
    // Reads take the field, but writes go through the setter.
    return To([r] { return r->sizeDelta; }, [r](glm::vec2 v) { r->SetSizeDelta(v); }, end, duration).SetTarget(rect.LifeToken());
}

Tween FadeTo(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration).SetTarget(group.LifeToken());
}

Tween FadeTo(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    return To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration).SetTarget(graphic.LifeToken());
}

Tween ColorTo(Graphic& graphic, glm::vec4 end, float duration) {
    Graphic* g = &graphic;
    return To([g] { return g->Color(); }, [g](glm::vec4 c) { g->SetColor(c); }, end, duration).SetTarget(graphic.LifeToken());
}

Tween FillTo(Image& image, float endAmount, float duration) {
    Image* i = &image;
    return To([i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, endAmount, duration).SetTarget(image.LifeToken());
}

}  // namespace engine::tween
