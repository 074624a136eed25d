#pragma once
// A circle; under a non-uniform scale the radius follows the larger axis.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider2D : public Collider {
    GF_TYPE(CircleCollider2D, Collider)
public:
    static void DeclareFields(Fields<CircleCollider2D>& f) {
        f("radius", &CircleCollider2D::radius)("offset", &CircleCollider2D::offset);
    }
    float radius = 0.5f;
    glm::vec2 offset{0.0f};  // centre in the object's local space

    // A radius of 0 or below has no shape to collide with.
    void CheckLoadedFields(LoadContext& context) const override;

protected:
    void BuildShapes(ShapeBuilder& builder) const override;
};

}  // namespace engine
