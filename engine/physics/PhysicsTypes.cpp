/*
 * Adds the body, collider and joint components to the TypeRegistry in one call; a new physics
 * component needs a line of its own here to join them.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Add<Rigidbody2D>();
    TypeRegistry::Add<CircleCollider2D>();
    TypeRegistry::Add<BoxCollider2D>();
    TypeRegistry::Add<PolygonCollider2D>();
    TypeRegistry::Add<EdgeCollider2D>();
    TypeRegistry::Add<HingeJoint2D>();
}

}  // namespace engine
