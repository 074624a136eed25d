#pragma once
// The first collider a ray or segment meets.
#include <glm/vec2.hpp>

namespace engine {

class Collider;

struct RaycastHit2D {
    Collider* collider = nullptr;
    glm::vec2 point{0.0f};   // world point where the ray meets the shape
    glm::vec2 normal{0.0f};  // surface normal there, pointing back along the ray
    float distance = 0;      // from the origin, world units
};

}  // namespace engine
