#pragma once
// What a collider's object is told when the primary pointer presses it or moves onto it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // pixels moved since the previous frame
    int pointerId = -1;             // -1 the mouse, 0 the first touch
    glm::vec3 worldPosition{0.0f};  // the point on the collider, through the main camera
};

}  // namespace engine
