/*
 * Turns the box's size, offset and angle into four corners in the object's local space and hands
 * them to the builder as a polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/PortableMath.h"
#include "engine/physics/ShapeBuilder.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
    // Negated so that a NaN size is rejected too.
    if (!(size.x > 0) || !(size.y > 0)) {
        builder.Reject(fmt::format("size must be above 0 on both axes, found [{}, {}]", size.x, size.y));
        return;
    }
    float s, c;
    PortableMath::SinCos(glm::radians(angle), &s, &c);
    const glm::vec2 half = size * 0.5f;
    std::vector<glm::vec2> corners;
    // Each corner turns about the centre before the offset is added: size (2, 1) at 90 degrees
    // takes (1, -0.5) to offset + (0.5, 1).
    for (const glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y), glm::vec2(half.x, half.y),
                                   glm::vec2(-half.x, half.y)})
        corners.push_back(offset + glm::vec2(c * corner.x - s * corner.y, s * corner.x + c * corner.y));
    builder.AddPolygon(corners);
}

}  // namespace engine
