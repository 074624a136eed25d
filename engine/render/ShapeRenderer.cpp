#include "engine/render/ShapeRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/PolygonTriangulator.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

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

void ShapeRenderer::Draw(DrawList& list, const DrawContext& context) {
    const glm::mat3 toWorld = DrawContext::ToWorld(GetTransform());
    const glm::vec2 margin = context.EdgeMargin(toWorld);
    const glm::vec2 half = glm::abs(size) * 0.5f;
    switch (shape) {
        case ShapeKind::Circle:
            if (!context.Visible(toWorld, {0, 0}, radius + std::max(margin.x, margin.y))) return;
            list.AddRoundedBox(toWorld, {0, 0}, {1, 0}, {radius, radius}, radius, margin, color);
            break;
        case ShapeKind::Box:
        case ShapeKind::RoundedBox: {
            if (!context.Visible(toWorld, {0, 0}, glm::length(margin + half))) return;
            const float corner = shape == ShapeKind::Box ? 0.0f : std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
            list.AddRoundedBox(toWorld, {0, 0}, {1, 0}, half, corner, margin, color);
            break;
        }
        case ShapeKind::Polygon:
            if (!context.Visible(toWorld, {0, 0}, FarthestPoint(points))) return;
            list.AddPolygon(toWorld, points, PolygonTriangles(), context.worldUnitsPerPixel, color);
            break;
        case ShapeKind::Line: {
            if (points.size() < 2 || !context.Visible(toWorld, {0, 0}, FarthestPoint(points) + lineWidth)) return;
            // Each segment is a capsule; neighbours overlap in round joints.
            const float r = lineWidth * 0.5f;
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                const glm::vec2 a = points[i], b = points[i + 1];
                const float length = glm::distance(a, b);
                const glm::vec2 axis = length > 0 ? (b - a) / length : glm::vec2(1, 0);
                list.AddRoundedBox(toWorld, (a + b) * 0.5f, axis, {length * 0.5f + r, r}, r,
                                   context.EdgeMargin(toWorld, axis), color);
            }
            break;
        }
    }
}

}  // namespace engine
