/*
 * Turns a shape into draw-list primitives after a visibility test. Circles, boxes and line
 * segments all become rounded boxes with different extents and corner radii, while polygons go out
 * as triangles that are cached until the outline changes. Drawing in the world and drawing with a
 * caller's placement share the same path, differing only in matrix and tint.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/PolygonTriangulator.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

// The outline is compared by value because `points` is public and can be edited without notice. An
// unchanged outline costs one comparison; an empty one matches the initial cache and yields no
// triangles.
const std::vector<uint32_t>& ShapeRenderer::PolygonTriangles() const {
    if (points != triangulatedPoints_) {
        triangulatedPoints_ = points;
        triangles_ = PolygonTriangulator::Triangulate(points);
    }
    return triangles_;
}

namespace {

float FarthestPoint(const std::vector<glm::vec2>& points) {
    float farthest = 0;
    for (const glm::vec2& p : points) farthest = std::max(farthest, glm::length(p));
    return farthest;
}

}  // namespace

std::pair<glm::vec2, glm::vec2> ShapeRenderer::LocalBounds() const {
    switch (shape) {
        case ShapeKind::Circle: return {glm::vec2(-radius), glm::vec2(radius)};
        case ShapeKind::Box:
        // The absolute value keeps the lower corner below the upper one when a size is negative.
        case ShapeKind::RoundedBox: return {-glm::abs(size) * 0.5f, glm::abs(size) * 0.5f};
        case ShapeKind::Polygon:
        case ShapeKind::Line: break;
    }
    if (points.empty()) return {glm::vec2(0.0f), glm::vec2(0.0f)};
    glm::vec2 low = points.front(), high = points.front();
    for (const glm::vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Points lie on the middle of the stroke, so a line reaches half its width beyond them; a
    // polygon's points are its edge.
    const float grow = shape == ShapeKind::Line ? lineWidth * 0.5f : 0.0f;
    return {low - grow, high + grow};
}

void ShapeRenderer::Draw(DrawList& list, const DrawContext& context) {
    DrawPlaced(list, context, DrawContext::ToWorld(GetTransform()), color);
}

void ShapeRenderer::DrawPlaced(DrawList& list, const DrawContext& context, const glm::mat3& toWorld, const glm::vec4& tint) const {
    const glm::vec2 margin = context.EdgeMargin(toWorld);
    const glm::vec2 half = glm::abs(size) * 0.5f;
    switch (shape) {
        case ShapeKind::Circle:
            if (!context.Visible(toWorld, {0, 0}, radius + std::max(margin.x, margin.y))) return;
            // A square whose corner radius equals its half extent is a disc.
            list.AddRoundedBox(toWorld, {0, 0}, {1, 0}, {radius, radius}, radius, margin, tint);
            break;
        case ShapeKind::Box:
        case ShapeKind::RoundedBox: {
            // The half diagonal reaches the corners at any rotation: half extents 3 and 4 with no
            // margin give a radius of 5.
            if (!context.Visible(toWorld, {0, 0}, glm::length(margin + half))) return;
            // The corner may not exceed the shorter half side: a 4 by 2 box with cornerRadius 3
            // gets 1. Since `half` is never negative, the clamp's bounds stay in order.
            const float corner = shape == ShapeKind::Box ? 0.0f : std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
            list.AddRoundedBox(toWorld, {0, 0}, {1, 0}, half, corner, margin, tint);
            break;
        }
        case ShapeKind::Polygon:
            if (!context.Visible(toWorld, {0, 0}, FarthestPoint(points))) return;
            list.AddPolygon(toWorld, points, PolygonTriangles(), context.worldUnitsPerPixel, tint);
            break;
        case ShapeKind::Line: {
            if (points.size() < 2 || !context.Visible(toWorld, {0, 0}, FarthestPoint(points) + lineWidth)) return;
            // Each segment is a capsule; neighbours overlap in round joints.
            const float r = lineWidth * 0.5f;
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                const glm::vec2 a = points[i], b = points[i + 1];
                const float length = glm::distance(a, b);
                // Repeated points have no direction; a fixed axis avoids dividing by zero and the
                // segment becomes a disc of radius r.
                const glm::vec2 axis = length > 0 ? (b - a) / length : glm::vec2(1, 0);
                // The extra r puts the round ends beyond the points: from (0,0) to (4,0) at width
                // 1, the centre is (2,0) and the half extents are 2.5 and 0.5.
                list.AddRoundedBox(toWorld, (a + b) * 0.5f, axis, {length * 0.5f + r, r}, r,
                                   context.EdgeMargin(toWorld, axis), tint);
            }
            break;
        }
    }
}

}  // namespace engine
