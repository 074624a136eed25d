/*
 * Forwards reads and writes to the Box2D body while body_ is set, and otherwise falls back to the
 * component's own fields or the transform. Angles are degrees here and radians in Box2D, so they
 * are converted at this border. OnEnable asks the world for a body and OnDisable gives it up;
 * pushes made without a body are summed and applied at the next OnEnable that gets one.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>

#include <glm/trigonometric.hpp>

namespace engine {
void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(*this)) world->AddBody(*this);
    // With no world there is no body, and the pending pushes stay for a later enable.
    if (!body_) return;
    // Pushes that came before the body did.
    if (pendingForce_ != glm::vec2(0.0f)) body_->Body().ApplyForceToCenter(ToB2(pendingForce_), true);
    if (pendingImpulse_ != glm::vec2(0.0f)) body_->Body().ApplyLinearImpulseToCenter(ToB2(pendingImpulse_), true);
    // Cleared so that disabling and enabling again does not repeat the same push.
    pendingForce_ = pendingImpulse_ = glm::vec2(0.0f);
}

void Rigidbody2D::OnDisable() {
    // Current rather than For, which would warn when there is no world left to leave.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

glm::vec2 Rigidbody2D::Velocity() const { return body_ ? ToGlm(body_->Body().GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    if (body_) body_->Body().SetLinearVelocity(ToB2(velocity));
    else velocity_ = velocity;
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? glm::degrees(body_->Body().GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_) body_->Body().SetAngularVelocity(glm::radians(degreesPerSecond));
    else angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (body_) body_->ApplyType(PhysicsWorld::Current()->Contacts());
}

void Rigidbody2D::AddForce(glm::vec2 force) {
    // Forces add up either way: two calls with (1, 0) before the body exists leave (2, 0) pending.
    if (body_) body_->Body().ApplyForceToCenter(ToB2(force), true);
    else pendingForce_ += force;
}

void Rigidbody2D::AddImpulse(glm::vec2 impulse) {
    if (body_) body_->Body().ApplyLinearImpulseToCenter(ToB2(impulse), true);
    else pendingImpulse_ += impulse;
}

glm::vec2 Rigidbody2D::Position() const {
    return body_ ? ToGlm(body_->Body().GetPosition()) : glm::vec2(GetTransform().Position());
}

float Rigidbody2D::Rotation() const { return body_ ? glm::degrees(body_->Body().GetAngle()) : GetTransform().EulerZ(); }

float Rigidbody2D::Mass() const {
    // Without a body this is the field as set, so 0 here means the mass is left to the colliders.
    if (!body_) return mass;
    PhysicsWorld::Current()->AttachPending();  // the shapes may not have joined yet
    return body_->Body().GetMass();
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->Body().IsAwake(); }

void Rigidbody2D::ApplyFields() {
    if (!body_) return;
    body_->ApplyType(PhysicsWorld::Current()->Contacts());
    body_->ApplyFields();
}

}  // namespace engine
