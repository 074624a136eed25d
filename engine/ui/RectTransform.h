#pragma once
// The rectangle of a UI element inside its parent's rectangle, in canvas units.
//
// Anchors are fractions of the parent rectangle (0,0 its lower-left, 1,1 its upper-right). With
// both anchors at one point the element has the fixed size `sizeDelta`; with anchors apart it
// stretches with the parent, and `sizeDelta` is what it has more (or, negative, less) than the
// anchored area. `anchoredPosition` moves the pivot from the anchors' reference point (the anchored
// area at the pivot's fractions). The pivot is also where scale and rotation of the object's
// Transform apply.
//
// The canvas lays its elements out before input and before drawing, and writes each element's
// Transform local position (the pivot in the parent's frame): positions set on the Transform of a
// UI element are overwritten; scale and rotation are kept and applied about the pivot. An object
// under a canvas without a RectTransform fills its parent, as a default RectTransform does.
//
//   "components": [ {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
//                    "pivot": [0.5, 0], "anchoredPosition": [0, 120], "sizeDelta": [480, 160]}} ]
#include "engine/core/Component.h"
#include "engine/ui/UIRect.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

class RectTransform : public Component {
    GF_TYPE(RectTransform, Component)
public:
    static void DeclareFields(Fields<RectTransform>& f) {
        f("anchorMin", &RectTransform::anchorMin)("anchorMax", &RectTransform::anchorMax)("pivot", &RectTransform::pivot)
         ("anchoredPosition", &RectTransform::anchoredPosition)("sizeDelta", &RectTransform::sizeDelta);
    }

    // The default fills the parent.
    glm::vec2 anchorMin{0.0f, 0.0f};
    glm::vec2 anchorMax{1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{0.0f, 0.0f};

    // Where the element lies in a parent rectangle, from the fields alone (no scene needed).
    struct Placement {
        UIRect rect;           // in the element's own frame: the pivot at the origin
        glm::vec2 pivotInParent;  // the element's local position in the parent's frame
    };
    static Placement Place(const UIRect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                           glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
    // Mirrored: placed as its mirror image about the parent's middle (a left anchor becomes a right
    // one, a position to the right one to the left), as a parent laid out right to left does.
    Placement PlaceIn(const UIRect& parentRect, bool mirrored = false) const;

    // Lays the element's content out right to left, and its branch's with it: the children's places
    // mirrored (PlaceIn), a row of a layout group starting at the right, texts aligned left and
    // right the other way round, fills and sliders running from the right, directional icons
    // turned round. The element itself stays where its parent puts it. Not saved: the game sets it
    // for the player's language.
    void SetRightToLeft(bool value) { rightToLeft_ = value; }
    bool RightToLeft() const { return rightToLeft_; }

    // The corners' distances from their anchors: lower-left and upper-right. Setting one keeps
    // the other corner where it is.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value) { anchoredPosition = value; }
    void SetSizeDelta(glm::vec2 value) { sizeDelta = value; }

    // ---- results of the last layout of the element's canvas ----
    // The rectangle in the element's own frame (pivot at the origin), in canvas units.
    const UIRect& Rect() const { return rect_; }
    // The element's own frame to screen pixels (origin bottom-left), scale and rotation included.
    const glm::mat3& LocalToScreen() const { return toScreen_; }
    // A screen point in the element's own frame; false when the element is flattened to nothing.
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // Whether the element's content ran right to left (its own or a parent's SetRightToLeft).
    bool LaidOutRightToLeft() const { return laidOutRightToLeft_; }
    // The rectangle's centre in screen pixels.
    glm::vec2 ScreenCenter() const;
    // Where the pivot is on screen, and moving it there through the anchored position (particles
    // flying from one element to another): exact at once, and in the layout from then on.
    glm::vec2 PivotScreenPosition() const { return glm::vec2(toScreen_[2]); }
    void SetPivotScreenPosition(glm::vec2 screen);

    // A visual shift of the element and everything below it, in canvas units, outside the layout
    // (a button sinking while it is held). Not saved, not designer-set.
    void SetDisplacement(glm::vec2 value) { displacement_ = value; }
    glm::vec2 Displacement() const { return displacement_; }

private:
    friend class Canvas;
    UIRect rect_;
    glm::mat3 toScreen_{1.0f};
    glm::vec2 displacement_{0.0f};
    bool rightToLeft_ = false;
    bool laidOutRightToLeft_ = false;
    bool placedRightToLeft_ = false;  // its parent's content ran right to left: its place was mirrored
};

}  // namespace engine
