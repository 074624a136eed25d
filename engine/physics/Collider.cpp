/*
 * Ties a collider's shapes to the physics world: enabling it queues the attachment, disabling it
 * removes the collider, and changed fields rebuild it. Because attachment is deferred, the queries
 * here first have the world attach whatever is pending.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_fixture.h>

namespace engine {

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(*this)) world->AttachLater(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

Rigidbody2D* Collider::AttachedRigidbody() const {
    // Must come before body_ is read, or a collider enabled just now could look static.
    if (attachPending_) PhysicsWorld::Current()->AttachPending();
    return body_ ? body_->Owner() : nullptr;
}

bool Collider::OverlapPoint(glm::vec2 worldPoint) const {
    if (attachPending_) PhysicsWorld::Current()->AttachPending();
    for (const b2Fixture* fixture : fixtures_)
        if (fixture->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

void Collider::ApplyFields() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RebuildCollider(*this);
}

}  // namespace engine
