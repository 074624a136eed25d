#pragma once
// Lines its active children up in a row or a column inside its rectangle less `padding`, with
// `spacing` between them, the whole line placed by `childAlignment`. Each child keeps its own size
// (`sizeDelta`); a child whose anchors are apart across the line fills the line's thickness.
// The group overrides its children's anchors and positions during layout.
//
//   {"type": "LayoutGroup", "fields": {"direction": "Horizontal", "spacing": 32,
//                                      "padding": [24, 24, 0, 0], "childAlignment": "MiddleCenter"}}
#include "engine/core/Component.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/TextAnchor.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {

enum class LayoutDirection { Horizontal, Vertical };
GF_ENUM_NAMES(LayoutDirection, Horizontal, Vertical)

class LayoutGroup : public Component {
    GF_TYPE(LayoutGroup, Component)
public:
    static void DeclareFields(Fields<LayoutGroup>& f) {
        f("direction", &LayoutGroup::direction)("spacing", &LayoutGroup::spacing)("padding", &LayoutGroup::padding)
         ("childAlignment", &LayoutGroup::childAlignment);
    }

    LayoutDirection direction = LayoutDirection::Horizontal;
    float spacing = 0.0f;
    // Left, right, top, bottom, canvas units.
    glm::vec4 padding{0.0f};
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // One child's wish: its size, and whether it fills the line's thickness.
    struct Child {
        glm::vec2 size{0.0f};
        bool fillsAcross = false;
    };
    // The children's rectangles (in the group's frame) for a group rectangle.
    std::vector<UIRect> Arrange(const UIRect& rect, const std::vector<Child>& children) const;
};

}  // namespace engine
