#pragma once
// A chain of line segments through `points` (object's local space), open or closed into a loop.
// Both sides are solid, whatever the winding; balls hitting it from either side bounce off.
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

class EdgeCollider2D : public Collider {
    GF_TYPE(EdgeCollider2D, Collider)
public:
    static void DeclareFields(Fields<EdgeCollider2D>& f) {
        f("points", &EdgeCollider2D::points)("loop", &EdgeCollider2D::loop)("offset", &EdgeCollider2D::offset);
    }
    std::vector<glm::vec2> points;  // at least two (three for a loop)
    bool loop = false;              // joins the last point back to the first
    glm::vec2 offset{0.0f};

protected:
    void BuildShapes(ShapeBuilder& builder) const override;
};

}  // namespace engine
