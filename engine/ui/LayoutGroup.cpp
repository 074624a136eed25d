/*
 * Turns child sizes into rectangles by treating the line as one axis along and one across. The
 * line's total length is summed first, because the alignment needs the free room before the first
 * slot can be placed. A cursor then walks the children in input order, giving one rectangle per
 * child.
 */
#include "engine/ui/LayoutGroup.h"

namespace engine {

std::vector<UIRect> LayoutGroup::Arrange(const UIRect& rect, const std::vector<Child>& children) const {
    // Padding is left, right, top, bottom.
    const UIRect inner{rect.min + glm::vec2(padding.x, padding.w), rect.size - glm::vec2(padding.x + padding.y, padding.z + padding.w)};
    const int along = direction == LayoutDirection::Horizontal ? 0 : 1;
    const int across = 1 - along;
    // Fractions of the free room before the line: 0 left / bottom, 0.5 centre, 1 right / top.
    const int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    const glm::vec2 place{0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};

    float length = 0;
    for (const Child& child : children) length += child.size[along];
    // With no children, size() - 1 would wrap to a huge unsigned number.
    if (!children.empty()) length += spacing * static_cast<float>(children.size() - 1);

    std::vector<UIRect> out;
    out.reserve(children.size());
    // A row runs left to right, a column top to bottom.
    const float free = inner.size[along] - length;
    // An inner width of 300 with two children of 100 and spacing 20 leaves 80 free, so a centred
    // row starts 40 in. A line that is too long makes `free` negative and, when centred, sticks
    // out equally at both ends.
    float cursor = along == 0 ? inner.min.x + free * place.x : inner.Max().y - free * (1.0f - place.y);
    for (const Child& child : children) {
        UIRect slot;
        slot.size[along] = child.size[along];
        slot.size[across] = child.fillsAcross ? inner.size[across] + child.size[across] : child.size[across];
        slot.min[across] = inner.min[across] + (inner.size[across] - slot.size[across]) * place[across];
        if (along == 0) {
            slot.min.x = cursor;
            cursor += slot.size.x + spacing;
        } else {
            // In a column the cursor is the slot's top edge, while `min` is its lower one.
            slot.min.y = cursor - slot.size.y;
            cursor -= slot.size.y + spacing;
        }
        out.push_back(slot);
    }
    return out;
}

}  // namespace engine
