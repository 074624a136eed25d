#pragma once
// A value between `minValue` and `maxValue` (whole numbers when `wholeNumbers`), shown by a fill
// and a handle and set by pressing or dragging along the slider's rectangle. Every real change
// is reported with the new value; values outside the range are clamped. When the finger that
// pressed or dragged it lets go, onReleased reports the value it was left at (changed or not),
// for what should happen once a drag is over rather than at each of its steps.
//   slider->onValueChanged.AddListener([](float v) { ... });
//   slider->onReleased.AddListener([](float v) { ... });
//   slider->SetValueWithoutNotify(level + 1);
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <glm/vec2.hpp>

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
GF_ENUM_NAMES(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable {
    GF_TYPE(Slider, Selectable)
public:
    static void DeclareFields(Fields<Slider>& f) {
        f("minValue", &Slider::minValue)("maxValue", &Slider::maxValue)("wholeNumbers", &Slider::wholeNumbers)
         ("value", &Slider::value)("direction", &Slider::direction)("fillRect", &Slider::fillRect)
         ("handleRect", &Slider::handleRect);
    }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Stretched from the start to the value (its anchors are set); optional.
    Ref<RectTransform> fillRect;
    // Placed at the value (its anchors are set); optional.
    Ref<RectTransform> handleRect;

    UIEvent<float> onValueChanged;
    UIEvent<float> onReleased;

    Slider();

    float Value() const { return value; }
    // Clamped (and rounded when whole numbers); reports the change when the value differs.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    // As a finger that drags the handle to the value and lets go (a script's slide): the change,
    // then the release.
    void DragTo(float newValue);
    // The value a press at this screen point gives (along the slider's rectangle).
    float ValueAtScreenPoint(glm::vec2 screen) const;

    void Awake() override;
    void OnUIPointerDown(const UIPointerEvent& event) override;
    void OnUIDrag(const UIPointerEvent& event) override;
    void OnUIPointerUp(const UIPointerEvent& event) override;

private:
    float Constrain(float v) const;
    void ShowValue();
    void MoveTo(glm::vec2 screen);
};

}  // namespace engine
