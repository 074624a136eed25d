/*
 * Computes a collider's placement relative to its body from their world poses, then carries points
 * between the two spaces. Of builds the frame, Map and RigidInverse use it, and SameAs compares
 * two frames within a tolerance.
 */
#include "engine/physics/ShapeFrame.h"

#include "engine/core/PortableMath.h"
#include "engine/core/Transform.h"

#include <glm/gtc/constants.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {
namespace {
constexpr float kTolerance = 1e-5f;

// The tolerance grows with the size of a: about 0.00001 near 0, about 0.001 near 100.
bool Near(float a, float b) { return std::abs(a - b) <= kTolerance * (1.0f + std::abs(a)); }

glm::vec2 Rotate(glm::vec2 p, float angle) {
    float s, c;
    PortableMath::SinCos(angle, &s, &c);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}
}  // namespace

ShapeFrame ShapeFrame::Of(const Transform& collider, glm::vec2 bodyPosition, float bodyAngle) {
    ShapeFrame frame;
    // The world offset is turned back by the body's angle, which expresses it along the body's own
    // axes.
    frame.offset = Rotate(glm::vec2(collider.Position()) - bodyPosition, -bodyAngle);
    frame.angle = glm::radians(collider.EulerZ()) - bodyAngle;
    frame.scale = glm::vec2(collider.LossyScale());
    return frame;
}

glm::vec2 ShapeFrame::Map(glm::vec2 point) const { return offset + Rotate(scale * point, angle); }

glm::vec2 ShapeFrame::RigidInverse(glm::vec2 point) const { return Rotate(point - offset, -angle); }

// Absolute values keep the radius positive under mirroring: a scale of (-2, 1) gives 2.
float ShapeFrame::RadiusScale() const { return std::max(std::abs(scale.x), std::abs(scale.y)); }

bool ShapeFrame::SameAs(const ShapeFrame& other) const {
    if (offset == other.offset && angle == other.angle && scale == other.scale) return true;  // the usual case, at once
    // Whole turns drop out: angles of 359 and -1 degrees differ by 360, which leaves a turn of
    // about 0.
    const float turn = std::remainder(angle - other.angle, 2.0f * glm::pi<float>());
    return Near(offset.x, other.offset.x) && Near(offset.y, other.offset.y) && std::abs(turn) <= kTolerance &&
           Near(scale.x, other.scale.x) && Near(scale.y, other.scale.y);
}

}  // namespace engine
