#pragma once
// A rectangle, optionally turned within its object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider2D : public Collider {
    GF_TYPE(BoxCollider2D, Collider)
public:
    static void DeclareFields(Fields<BoxCollider2D>& f) {
        f("size", &BoxCollider2D::size)("offset", &BoxCollider2D::offset)("angle", &BoxCollider2D::angle);
    }
    glm::vec2 size{1.0f, 1.0f};  // full width and height in the object's local space
    glm::vec2 offset{0.0f};      // centre in the object's local space
    float angle = 0.0f;          // degrees, counter-clockwise, about the centre

protected:
    void BuildShapes(ShapeBuilder& builder) const override;
};

}  // namespace engine
