/*
 * Enabling a collider only queues it with the physics world and disabling removes it, so the
 * queries here first complete a pending attachment.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace engine {

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(*this)) world->AttachLater(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

Rigidbody2D* Collider::AttachedRigidbody() const {
    // Until the attachment is done body_ may still be null, and a collider with a body would pass
    // for static.
    if (attachPending_) PhysicsWorld::Current()->AttachPending();
    return body_ ? body_->Owner() : nullptr;
}

bool Collider::OverlapPoint(glm::vec2 worldPoint) const {
    if (attachPending_) PhysicsWorld::Current()->AttachPending();
    // Chain segments have no inside, so they never match; without shapes the answer is false.
    for (const b2ShapeId shape : shapes_)
        if (ShapeContains(shape, ToB2(worldPoint))) return true;
    return false;
}

void Collider::ApplyFields() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RebuildCollider(*this);
}

}  // namespace engine

