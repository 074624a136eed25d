/*
 * Shifts the corners by the offset, still in local space, and leaves scaling, checks and splitting
 * to ShapeBuilder.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
    std::vector<glm::vec2> outline;
    outline.reserve(points.size());
    for (const glm::vec2 p : points) outline.push_back(p + offset);
    builder.AddPolygon(outline);
}

}  // namespace engine
