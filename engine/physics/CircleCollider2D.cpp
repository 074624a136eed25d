/*
 * Hands the circle to the builder in local space, and fails the load when the radius is unusable.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ShapeBuilder.h"

#include <fmt/format.h>

namespace engine {

void CircleCollider2D::CheckLoadedFields(LoadContext& context) const {
    // NaN compares false here, so it is reported like 0 or a negative radius.
    if (radius > 0) return;
    LoadPlace place(context, "radius");
    context.Fail(fmt::format("CircleCollider2D on '{}': the radius must be above 0, found {}", GetGameObject().Path(), radius));
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const { builder.AddCircle(offset, radius); }

}  // namespace engine
