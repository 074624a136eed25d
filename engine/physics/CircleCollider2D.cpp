/*
 * Passes centre and radius on in local space; the builder applies the scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const { builder.AddCircle(offset, radius); }

}  // namespace engine
