/*
 * Shifts the points by the offset, keeping their order, and hands them to the builder as one
 * chain.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
    std::vector<glm::vec2> chain;
    chain.reserve(points.size());
    for (const glm::vec2 p : points) chain.push_back(p + offset);
    builder.AddEdges(chain, loop);
}

}  // namespace engine
