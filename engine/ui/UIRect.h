#pragma once
// An axis-aligned rectangle in a UI element's own units: lower-left corner and size.
#include <glm/vec2.hpp>

namespace engine {

struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    bool operator==(const UIRect&) const = default;
};

}  // namespace engine
