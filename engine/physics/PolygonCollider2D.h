#pragma once
// A convex polygon given by its corners in the object's local space, in either winding and of any
// number of corners (more than eight are split into pieces). A concave outline is rejected with an
// error naming the object: build it from several polygons or an edge chain.
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

class PolygonCollider2D : public Collider {
    GF_TYPE(PolygonCollider2D, Collider)
public:
    static void DeclareFields(Fields<PolygonCollider2D>& f) {
        f("points", &PolygonCollider2D::points)("offset", &PolygonCollider2D::offset);
    }
    std::vector<glm::vec2> points;
    glm::vec2 offset{0.0f};

protected:
    void BuildShapes(ShapeBuilder& builder) const override;
};

}  // namespace engine
