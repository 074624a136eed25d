/*
 * Turns presses, drags and script calls into a constrained value and shows it through the anchors
 * of the fill and handle. Pointer input runs through MoveTo and ValueAtScreenPoint to SetValue,
 * which stores and shows the value before its listeners run. ShowValue runs only from Awake and
 * SetValueWithoutNotify, so writing the fields directly leaves the look as it was until one of
 * them runs.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int Axis(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
}  // namespace

Slider::Slider() { pressDepth = 0.0f; }  // a slider's track does not sink under the finger

float Slider::Constrain(float v) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    // NaN and both infinities become the lower bound, since clamping would let NaN through.
    v = std::clamp(std::isfinite(v) ? v : low, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Awake() {
    Selectable::Awake();
    value = Constrain(value);
    ShowValue();
}

void Slider::SetValue(float newValue) {
    const float v = Constrain(newValue);
    // Compared after constraining, so with whole numbers a drag from 3.2 to 3.4 stays at 3 and
    // reports nothing.
    if (v == value) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Constrain(newValue);
    ShowValue();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Also holds when minValue is the larger: from 10 to 0, a value of 7.5 gives 0.25.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

float Slider::ValueAtScreenPoint(glm::vec2 screen) const {
    const auto* rect = GetComponent<RectTransform>();
    glm::vec2 local;
    if (!rect || !rect->ScreenToLocal(screen, local)) return value;
    const int axis = Axis(direction);
    const UIRect& r = rect->Rect();
    if (r.size[axis] <= 0) return value;
    float t = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
    // From 0 to 10 with RightToLeft, a press a quarter of the way from the left gives 0.75, so
    // 7.5.
    if (Reversed(direction)) t = 1.0f - t;
    if (axis == 0 && rect->LaidOutRightToLeft()) t = 1.0f - t;  // its fill runs from the right
    return Constrain(minValue + (maxValue - minValue) * t);
}

void Slider::ShowValue() {
    const float n = NormalizedValue();
    const int axis = Axis(direction);
    const float at = Reversed(direction) ? 1.0f - n : n;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0.0f, 0.0f};
        // A reversed fill keeps its far edge at 1 and moves its near one: at 0.25 it spans 0.75 to
        // 1.
        fill->anchorMax = {1.0f, 1.0f};
        (Reversed(direction) ? fill->anchorMin : fill->anchorMax)[axis] = at;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0.0f, 0.0f};
        handle->anchorMax = {1.0f, 1.0f};
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

void Slider::MoveTo(glm::vec2 screen) {
    if (IsInteractable()) SetValue(ValueAtScreenPoint(screen));
}

void Slider::OnUIPointerDown(const UIPointerEvent& event) {
    Selectable::OnUIPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnUIDrag(const UIPointerEvent& event) { MoveTo(event.position); }

void Slider::OnUIPointerUp(const UIPointerEvent& event) {
    Selectable::OnUIPointerUp(event);
    if (IsInteractable()) onReleased.Invoke(value);
}

void Slider::DragTo(float newValue) {
    SetValue(newValue);
    // Passes the stored value, which may differ from newValue after constraining.
    onReleased.Invoke(value);
}

}  // namespace engine
