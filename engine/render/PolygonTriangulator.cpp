/*
 * Clips ears off a ring of indices into the outline, after putting the ring in counter-clockwise
 * order. Each cut or dropped corner shrinks the ring by one, and the walk ends at three corners or
 * after a full lap without progress. The points themselves are never moved, so the triangles refer
 * to the caller's own order.
 */
#include "engine/render/PolygonTriangulator.h"

#include "engine/core/Plane.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Above 0 when the path o → a → b turns left.
float Turn(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return Cross(a - o, b - o); }

// Expects a, b, c counter-clockwise; a point on an edge counts as inside.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// A convex corner whose triangle holds no other remaining point.
bool IsEar(const std::vector<glm::vec2>& p, const std::vector<uint32_t>& ring, size_t i) {
    const size_t n = ring.size();
    const glm::vec2 a = p[ring[(i + n - 1) % n]], b = p[ring[i]], c = p[ring[(i + 1) % n]];
    if (Turn(a, b, c) <= 0) return false;
    for (size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        const glm::vec2 q = p[ring[k]];
        // A point coinciding with a corner, as where an outline touches itself, would count as
        // inside and block the ear.
        if (q == a || q == b || q == c) continue;
        if (InsideTriangle(q, a, b, c)) return false;
    }
    return true;
}

}  // namespace

std::vector<uint32_t> PolygonTriangulator::Triangulate(const std::vector<glm::vec2>& outline) {
    std::vector<uint32_t> triangles;
    if (outline.size() < 3) return triangles;
    std::vector<uint32_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (SignedArea(outline) < 0) std::reverse(ring.begin(), ring.end());

    size_t i = 0, sinceLastEar = 0;
    while (ring.size() > 3 && sinceLastEar < ring.size()) {
        const size_t n = ring.size();
        const float turn = Turn(outline[ring[(i + n - 1) % n]], outline[ring[i]], outline[ring[(i + 1) % n]]);
        if (std::abs(turn) <= 1e-9f) {
            // A straight-through corner covers nothing; without it the ears around it can be cut.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            if (i >= ring.size()) i = 0;
            sinceLastEar = 0;
        } else if (IsEar(outline, ring, i)) {
            triangles.insert(triangles.end(), {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            // Cutting the last entry leaves i past the end: with five corners and i = 4, four
            // remain and i wraps to 0.
            if (i >= ring.size()) i = 0;
            sinceLastEar = 0;
        } else {
            i = (i + 1) % ring.size();
            ++sinceLastEar;
        }
    }
    // A ring stuck with more than three corners adds nothing further.
    if (ring.size() == 3 && Turn(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0)
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace engine
