/*
 * Forwards each call to the Box2D body while body_ is set, and otherwise answers from fields or
 * holds the request in them. OnEnable asks the world to add the body, then plays back the pushes
 * gathered before it; OnDisable asks the world to remove it. Angles cross this boundary in
 * degrees, while Box2D works in radians.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <glm/trigonometric.hpp>

namespace engine {
void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(*this)) world->AddBody(*this);
    // Still no body: the pending pushes stay stored for a later enable.
    if (!body_) return;
    // Pushes that came before the body did.
    if (pendingForce_ != glm::vec2(0.0f)) b2Body_ApplyForceToCenter(body_->Body(), ToB2(pendingForce_), true);
    if (pendingImpulse_ != glm::vec2(0.0f)) b2Body_ApplyLinearImpulseToCenter(body_->Body(), ToB2(pendingImpulse_), true);
    // Cleared once applied, or the next disable and enable would push the body a second time.
    pendingForce_ = pendingImpulse_ = glm::vec2(0.0f);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

glm::vec2 Rigidbody2D::Velocity() const { return body_ ? ToGlm(b2Body_GetLinearVelocity(body_->Body())) : velocity_; }

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    if (body_ && b2IsValidVec2(ToB2(velocity))) b2Body_SetLinearVelocity(body_->Body(), ToB2(velocity));
    else velocity_ = velocity;
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? glm::degrees(b2Body_GetAngularVelocity(body_->Body())) : angularVelocity_;
}

// Converted only on the way into Box2D: 180 degrees per second goes in as about 3.14 radians per
// second, while angularVelocity_ keeps the 180.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_) b2Body_SetAngularVelocity(body_->Body(), glm::radians(degreesPerSecond));
    else angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // The field is written with or without a body, so a type chosen early is kept, and
    // IsKinematic, which reads only the field, agrees at once.
    bodyType = type;
    if (body_) body_->ApplyType();
}

void Rigidbody2D::AddForce(glm::vec2 force) {
    if (body_) b2Body_ApplyForceToCenter(body_->Body(), ToB2(force), true);
    else pendingForce_ += force;
}

void Rigidbody2D::AddImpulse(glm::vec2 impulse) {
    if (body_) b2Body_ApplyLinearImpulseToCenter(body_->Body(), ToB2(impulse), true);
    else pendingImpulse_ += impulse;
}

glm::vec2 Rigidbody2D::Position() const {
    return body_ ? ToGlm(b2Body_GetPosition(body_->Body())) : glm::vec2(GetTransform().Position());
}

float Rigidbody2D::Rotation() const { return body_ ? glm::degrees(AngleOf(b2Body_GetRotation(body_->Body()))) : GetTransform().EulerZ(); }

float Rigidbody2D::Mass() const {
    if (!body_) return mass;
    PhysicsWorld::Current()->AttachPending();  // the shapes may not have joined yet
    return b2Body_GetMass(body_->Body());
}

bool Rigidbody2D::IsAwake() const { return body_ && b2Body_IsAwake(body_->Body()); }

void Rigidbody2D::ApplyFields() {
    if (!body_) return;
    body_->ApplyType();
    body_->ApplyFields();
}

}  // namespace engine
