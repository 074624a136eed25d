#pragma once
// Cuts a simple polygon (convex or not, either winding) into triangles by ear clipping.
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class PolygonTriangulator {
public:
    // Index triples into `outline`, counter-clockwise. Fewer than three points, or an outline
    // that crosses itself, give whatever ears could be cut (possibly none) rather than failing.
    static std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& outline);
};

}  // namespace engine
