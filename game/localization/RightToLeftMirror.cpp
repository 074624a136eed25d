#include "game/localization/RightToLeftMirror.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Icon.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

#include <utility>

void RightToLeftMirror::OnEnable() {
    Apply();
    Ostra::Event<LocalizationChanged>::AddListener({this, &RightToLeftMirror::OnLocalizationChanged});
}

void RightToLeftMirror::OnDisable() {
    Ostra::Event<LocalizationChanged>::RemoveListener({this, &RightToLeftMirror::OnLocalizationChanged});
}

void RightToLeftMirror::OnLocalizationChanged(const LocalizationChanged&) { Apply(); }

void RightToLeftMirror::Apply() {
    if (LocalizationManager::IsRightToLeft() == mirrored_) return;
    Flip();
    mirrored_ = !mirrored_;
}

// Its own inverse: flipping twice gives the designed element back.
void RightToLeftMirror::Flip() {
    engine::GameObject& object = GetGameObject();
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        const glm::vec2 min = rect->anchorMin, max = rect->anchorMax;
        rect->anchorMin.x = 1.0f - max.x;
        rect->anchorMax.x = 1.0f - min.x;
        rect->pivot.x = 1.0f - rect->pivot.x;
        rect->anchoredPosition.x = -rect->anchoredPosition.x;
    }
    if (auto* slider = object.GetComponent<engine::Slider>()) {
        using engine::SliderDirection;
        if (slider->direction == SliderDirection::LeftToRight) slider->direction = SliderDirection::RightToLeft;
        else if (slider->direction == SliderDirection::RightToLeft) slider->direction = SliderDirection::LeftToRight;
        slider->SetValueWithoutNotify(slider->value);  // the fill takes the new direction
    }
    if (auto* text = object.GetComponent<engine::Text>()) {
        // The anchors run row by row, left, centre, right: a left column becomes a right one.
        const int anchor = static_cast<int>(text->alignment), column = anchor % 3;
        text->alignment = static_cast<engine::TextAnchor>(anchor - column + (2 - column));
    }
    if (auto* icon = object.GetComponent<engine::Icon>(); icon && !mirroredIcon.name.empty()) {
        if (!otherIcon_) otherIcon_ = mirroredIcon;
        std::swap(icon->icon, *otherIcon_);
    }
}
