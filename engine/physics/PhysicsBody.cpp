#include "engine/physics/PhysicsBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
b2BodyType TypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}
}  // namespace

PhysicsBody::PhysicsBody(b2World& world, Transform& transform, Rigidbody2D* rigidbody)
    : world_(world), transform_(transform), rigidbody_(rigidbody) {
    syncedPosition_ = TransformPosition();
    syncedAngle_ = TransformAngle();
    b2BodyDef def;
    def.position.Set(syncedPosition_.x, syncedPosition_.y);
    def.angle = syncedAngle_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    if (rigidbody_) {
        def.type = TypeOf(rigidbody_->bodyType);
        def.linearVelocity.Set(rigidbody_->velocity_.x, rigidbody_->velocity_.y);
        def.angularVelocity = glm::radians(rigidbody_->angularVelocity_);
    }
    body_ = world_.CreateBody(&def);
    if (rigidbody_) ApplyFields();
}

PhysicsBody::~PhysicsBody() {
    assert(colliders_.empty() && "colliders leave a body before it goes");
    WakeTouching();
    world_.DestroyBody(body_);
}

glm::vec2 PhysicsBody::TransformPosition() const { return glm::vec2(transform_.Position()); }

float PhysicsBody::TransformAngle() const { return glm::radians(transform_.EulerZ()); }

ShapeFrame PhysicsBody::FrameOf(const Collider& collider) const {
    const Transform& own = collider.GetTransform();
    if (&own == &transform_) {
        ShapeFrame frame;
        frame.scale = glm::vec2(own.LossyScale());
        return frame;
    }
    return ShapeFrame::Of(own, TransformPosition(), TransformAngle());
}

void PhysicsBody::Attach(Collider& collider) {
    assert(!collider.body_);
    colliders_.push_back(&collider);
    frames_.push_back(FrameOf(collider));
    collider.body_ = this;
    BuildShapes(collider, frames_.back());
    UpdateMass();
}

void PhysicsBody::Detach(Collider& collider) {
    const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    assert(it != colliders_.end());
    DestroyShapes(collider);
    frames_.erase(frames_.begin() + (it - colliders_.begin()));
    colliders_.erase(it);
    collider.body_ = nullptr;
    UpdateMass();
}

void PhysicsBody::RebuildShapes(Collider& collider, ContactRecorder& contacts) {
    const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    assert(it != colliders_.end());
    ShapeFrame& frame = frames_[it - colliders_.begin()];
    frame = FrameOf(collider);
    ContactRecorder::KeepPairs keep(contacts);
    DestroyShapes(collider);
    BuildShapes(collider, frame);
    UpdateMass();
}

void PhysicsBody::BuildShapes(Collider& collider, const ShapeFrame& frame) {
    ShapeBuilder builder(collider, *body_, frame);
    collider.BuildShapes(builder);
}

void PhysicsBody::DestroyShapes(Collider& collider) {
    if (collider.fixtures_.empty()) return;
    WakeTouching();
    for (b2Fixture* fixture : collider.fixtures_) body_->DestroyFixture(fixture);
    collider.fixtures_.clear();
}

void PhysicsBody::ApplyFields() {
    assert(rigidbody_);
    const Rigidbody2D& rb = *rigidbody_;
    body_->SetLinearDamping(rb.linearDamping);
    body_->SetAngularDamping(rb.angularDamping);
    body_->SetGravityScale(rb.gravityScale);
    body_->SetBullet(rb.collisionDetection == CollisionDetection2D::Continuous);
    body_->SetFixedRotation(rb.fixedRotation);
    UpdateMass();
}

void PhysicsBody::ApplyType(ContactRecorder& contacts) {
    assert(rigidbody_);
    const b2BodyType type = TypeOf(rigidbody_->bodyType);
    if (body_->GetType() == type) return;
    // Box2D drops the body's contacts on a type switch; what touched it still does.
    ContactRecorder::KeepPairs keep(contacts);
    WakeTouching();
    body_->SetType(type);
    UpdateMass();
}

void PhysicsBody::UpdateMass() {
    if (body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    if (!rigidbody_ || !(rigidbody_->mass > 0)) return;
    // A set mass keeps the shapes' centre and scales their rotational inertia with it.
    b2MassData data;
    body_->GetMassData(&data);
    const float centreTerm = data.mass * b2Dot(data.center, data.center);
    const float inertiaAtCentre = std::max(0.0f, data.I - centreTerm);
    const float ratio = data.mass > 0 ? rigidbody_->mass / data.mass : 1.0f;
    data.mass = rigidbody_->mass;
    data.I = inertiaAtCentre * ratio + data.mass * b2Dot(data.center, data.center);
    body_->SetMassData(&data);
}

void PhysicsBody::PushTransform(ContactRecorder& contacts, float maxSpeed) {
    const glm::vec2 position = TransformPosition();
    const float angle = TransformAngle();
    if (position != syncedPosition_ || angle != syncedAngle_) {
        // Game code moved the object: the body jumps there, and what rested on it must notice.
        body_->SetTransform({position.x, position.y}, angle);
        syncedPosition_ = position;
        syncedAngle_ = angle;
        if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
        else WakeTouching();
    }
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (!FrameOf(*colliders_[i]).SameAs(frames_[i])) RebuildShapes(*colliders_[i], contacts);

    if (body_->GetType() != b2_dynamicBody || !body_->IsAwake()) return;
    const float limit = rigidbody_ && rigidbody_->maxSpeed > 0 ? rigidbody_->maxSpeed : maxSpeed;
    if (limit <= 0) return;
    const b2Vec2 velocity = body_->GetLinearVelocity();
    const float speedSquared = velocity.LengthSquared();
    if (speedSquared > limit * limit) body_->SetLinearVelocity((limit / std::sqrt(speedSquared)) * velocity);
}

void PhysicsBody::PullTransform() {
    if (body_->GetType() == b2_staticBody || !body_->IsAwake()) return;
    const b2Vec2 p = body_->GetPosition();
    const float z = transform_.Position().z;
    transform_.SetPosition({p.x, p.y, z});
    transform_.SetRotation(glm::angleAxis(body_->GetAngle(), glm::vec3(0.0f, 0.0f, 1.0f)));
    // What the transform reports now, so that only a move by game code differs before the next step.
    syncedPosition_ = TransformPosition();
    syncedAngle_ = TransformAngle();
}

void PhysicsBody::WakeTouching() {
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace engine
