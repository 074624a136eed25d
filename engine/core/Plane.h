#pragma once
// Geometry in the x–y plane the game plays in, shared by physics shapes, drawing and level checks.
#include <glm/vec2.hpp>

#include <cstddef>
#include <span>

namespace engine {

// The z of the 3D cross product: above 0 when `b` turns left (counter-clockwise) from `a`.
inline float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The area of a closed outline: above 0 when it runs counter-clockwise.
inline float SignedArea(std::span<const glm::vec2> outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

}  // namespace engine
