/*
 * Places a rectangle within its parent's from anchors, pivot and size, and converts between that
 * frame and the screen. Place is pure arithmetic on its arguments, and PlaceIn feeds it the
 * fields, mirrored if asked. The screen methods rely on `rect_` and `toScreen_` from the last
 * layout, so edited fields do not show in them before the next one, except through
 * SetPivotScreenPosition.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"

#include <glm/mat2x2.hpp>

#include <cmath>

namespace engine {

RectTransform::Placement RectTransform::Place(const UIRect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                              glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    const glm::vec2 low = parentRect.min + parentRect.size * anchorMin;
    const glm::vec2 high = parentRect.min + parentRect.size * anchorMax;
    const glm::vec2 size = high - low + sizeDelta;
    // With anchors 0 and 1 in a parent 1000 wide, sizeDelta -40 and pivot 0.5, the size is 960,
    // the rectangle runs from -480 to 480 and the pivot sits at 500.
    return {{-pivot * size, size}, low + (high - low) * pivot + anchoredPosition};
}

RectTransform::Placement RectTransform::PlaceIn(const UIRect& parentRect, bool mirrored) const {
    if (!mirrored) return Place(parentRect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
    // The anchors swap roles so that the minimum stays the lower one: 0 to 0.25 becomes 0.75 to 1.
    return Place(parentRect, {1.0f - anchorMax.x, anchorMin.y}, {1.0f - anchorMin.x, anchorMax.y}, {1.0f - pivot.x, pivot.y},
                 {-anchoredPosition.x, anchoredPosition.y}, sizeDelta);
}

glm::vec2 RectTransform::OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
glm::vec2 RectTransform::OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 change = value - OffsetMin();
    // OffsetMax stays put because the size loses `change` while the position gains its (1 - pivot)
    // share, and the two cancel there.
    sizeDelta -= change;
    anchoredPosition += change * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 change = value - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
    const glm::mat2 linear(toScreen_);
    const float det = glm::determinant(linear);
    // A zero scale leaves no inverse; `local` is then left untouched.
    if (std::abs(det) < 1e-12f) return false;
    local = glm::inverse(linear) * (screen - glm::vec2(toScreen_[2]));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    return ScreenToLocal(screen, local) && rect_.Contains(local);
}

glm::vec2 RectTransform::ScreenCenter() const { return glm::vec2(toScreen_ * glm::vec3(rect_.Center(), 1.0f)); }

void RectTransform::SetPivotScreenPosition(glm::vec2 screen) {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return;
    // The parent's frame on screen is its Transform's, which the layout keeps in pixels.
    const glm::mat4 parentToScreen = parent->LocalToWorld();
    const glm::mat2 linear{glm::vec2(parentToScreen[0]), glm::vec2(parentToScreen[1])};
    if (std::abs(glm::determinant(linear)) < 1e-12f) return;
    const glm::vec2 move = screen - PivotScreenPosition();
    glm::vec2 shift = glm::inverse(linear) * move;
    if (placedRightToLeft_) shift.x = -shift.x;  // a mirrored place moves the other way
    anchoredPosition += shift;
    // Moves the stored frame too, so that a second call before the next layout measures from the
    // new place and does not add the move twice.
    toScreen_[2] += glm::vec3(move, 0.0f);
}

}  // namespace engine
