/*
 * Answers from the other party's collider at the time of the call; nothing is stored.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject& Collision::GetGameObject() const { return collider.GetGameObject(); }

Rigidbody2D* Collision::GetRigidbody() const { return collider.AttachedRigidbody(); }

}  // namespace engine
