#pragma once
// Where a collider's own space lies in its body's space: a rigid placement and the object's scale.
// Shapes are given in the collider's space; their points map as offset + rotate(scale * p).
#include <glm/vec2.hpp>

namespace engine {

class Transform;

struct ShapeFrame {
    glm::vec2 offset{0.0f};
    float angle = 0;  // radians
    glm::vec2 scale{1.0f};

    // The frame of `collider` in the body at `bodyPosition`/`bodyAngle` (world pose of the body).
    static ShapeFrame Of(const Transform& collider, glm::vec2 bodyPosition, float bodyAngle);

    glm::vec2 Map(glm::vec2 point) const;
    // Undoes offset and angle but not the scale: a point of the outer space in the body's space.
    glm::vec2 RigidInverse(glm::vec2 point) const;
    // The factor a circle's radius takes: the larger axis of the scale.
    float RadiusScale() const;
    // Frames that differ by less than float noise build the same shapes.
    bool SameAs(const ShapeFrame& other) const;
};

}  // namespace engine
