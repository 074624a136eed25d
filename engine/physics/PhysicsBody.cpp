#include "engine/physics/PhysicsBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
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

// Box2D only updates contacts of awake bodies: shapes that appear or jump onto sleeping balls
// (a trigger stepping down, a gate enabled over resting balls) must wake them to be noticed.
void WakeDynamicBodiesOver(b2World& world, const b2Fixture& fixture) {
    struct Wake : b2QueryCallback {
        const b2Body* self;
        bool ReportFixture(b2Fixture* found) override {
            b2Body* other = found->GetBody();
            if (other != self && other->GetType() == b2_dynamicBody) other->SetAwake(true);
            return true;
        }
    } wake;
    wake.self = fixture.GetBody();
    for (int32 i = 0; i < fixture.GetShape()->GetChildCount(); ++i) world.QueryAABB(&wake, fixture.GetAABB(i));
}

// The point of a shape whose path is followed, and how far it may move in one step without that
// path needing a look: a circle's centre and its radius, a polygon's centroid and inner radius
// (less the slop Box2D lets shapes sink into each other). Edges have no inside to keep out.
bool SweptPoint(const b2Shape& shape, b2Vec2* point, float* reach) {
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        *point = circle.m_p;
        *reach = circle.m_radius;
    } else if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        *point = polygon.m_centroid;
        *reach = b2_maxFloat;
        for (int32 i = 0; i < polygon.m_count; ++i)
            *reach = std::min(*reach, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - polygon.m_centroid));
    } else {
        return false;
    }
    *reach -= 4 * b2_linearSlop;
    return true;
}

// The first solid surface on a path that the body must not cross: of a static or kinematic body,
// or of any body when one of the two is Continuous; never of a body hinged to it without collision.
class WallCast : public b2RayCastCallback {
public:
    explicit WallCast(const b2Body& self) : self_(self) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        const b2Body& other = *fixture->GetBody();
        if (fixture->IsSensor() || &other == &self_) return -1;
        if (other.GetType() == b2_dynamicBody && !self_.IsBullet() && !other.IsBullet()) return -1;
        for (const b2JointEdge* edge = self_.GetJointList(); edge; edge = edge->next)
            if (edge->other == &other && !edge->joint->GetCollideConnected()) return -1;
        hit = true;
        this->point = point;
        this->normal = normal;
        this->fraction = fraction;
        return fraction;
    }

    bool hit = false;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;

private:
    const b2Body& self_;
};

// The turn about z of Box2D's rotation from its sine and cosine: the half angle without a sincos
// per body and step.
glm::quat TurnAboutZ(const b2Rot& r) {
    // The larger half from its square root, the other from sin a = 2 sin(a/2) cos(a/2), which
    // keeps full precision near 0 and half turns alike.
    if (r.c >= 0) {
        const float halfCos = std::sqrt((1.0f + r.c) / 2);
        return {halfCos, 0.0f, 0.0f, r.s / (2 * halfCos)};
    }
    const float halfSin = std::copysign(std::sqrt((1.0f - r.c) / 2), r.s);
    return {r.s / (2 * halfSin), 0.0f, 0.0f, halfSin};
}
}  // namespace

PhysicsBody::PhysicsBody(b2World& world, Transform& transform, Rigidbody2D* rigidbody)
    : world_(world), transform_(transform), rigidbody_(rigidbody) {
    syncedPosition_ = TransformPosition();
    syncedRotation_ = transform_.Rotation();
    b2BodyDef def;
    def.position.Set(syncedPosition_.x, syncedPosition_.y);
    def.angle = TransformAngle();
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
    assert(!collider.body_ && "a collider is attached to one body at a time");
    colliders_.push_back(&collider);
    frames_.push_back(FrameOf(collider));
    collider.body_ = this;
    BuildShapes(collider, frames_.back());
    UpdateMass();
}

void PhysicsBody::Detach(Collider& collider) {
    const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    assert(it != colliders_.end() && "only an attached collider can be detached");
    DestroyShapes(collider);
    frames_.erase(frames_.begin() + (it - colliders_.begin()));
    colliders_.erase(it);
    collider.body_ = nullptr;
    UpdateMass();
}

void PhysicsBody::RebuildShapes(Collider& collider, ContactRecorder& contacts) {
    const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    assert(it != colliders_.end() && "shapes are rebuilt only for an attached collider");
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
    if (body_->GetType() != b2_dynamicBody)
        for (const b2Fixture* fixture : collider.fixtures_) WakeDynamicBodiesOver(world_, *fixture);
}

void PhysicsBody::DestroyShapes(Collider& collider) {
    if (collider.fixtures_.empty()) return;
    WakeTouching();
    for (b2Fixture* fixture : collider.fixtures_) body_->DestroyFixture(fixture);
    collider.fixtures_.clear();
}

void PhysicsBody::ApplyFields() {
    assert(rigidbody_ && "fields come from the body's Rigidbody2D");
    const Rigidbody2D& rb = *rigidbody_;
    body_->SetLinearDamping(rb.linearDamping);
    body_->SetAngularDamping(rb.angularDamping);
    body_->SetGravityScale(rb.gravityScale);
    body_->SetBullet(rb.collisionDetection == CollisionDetection2D::Continuous);  // read by StopAtWalls
    body_->SetFixedRotation(rb.fixedRotation);
    UpdateMass();
}

void PhysicsBody::ApplyType(ContactRecorder& contacts) {
    assert(rigidbody_ && "the body type comes from the body's Rigidbody2D");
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
    const glm::quat rotation = transform_.Rotation();
    if (position != syncedPosition_ || rotation != syncedRotation_) {
        // Game code moved the object: the body jumps there, and what rested on it must notice.
        body_->SetTransform({position.x, position.y}, TransformAngle());
        syncedPosition_ = position;
        syncedRotation_ = rotation;
        if (body_->GetType() == b2_dynamicBody) {
            body_->SetAwake(true);
        } else {
            WakeTouching();
            for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) WakeDynamicBodiesOver(world_, *f);
        }
    }
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (!FrameOf(*colliders_[i]).SameAs(frames_[i])) RebuildShapes(*colliders_[i], contacts);

    stepStart_ = body_->GetTransform();
    if (body_->GetType() != b2_dynamicBody || !body_->IsAwake()) return;
    const float limit = rigidbody_ && rigidbody_->maxSpeed > 0 ? rigidbody_->maxSpeed : maxSpeed;
    if (limit <= 0) return;
    const b2Vec2 velocity = body_->GetLinearVelocity();
    const float speedSquared = velocity.LengthSquared();
    if (speedSquared > limit * limit) body_->SetLinearVelocity((limit / std::sqrt(speedSquared)) * velocity);
}

void PhysicsBody::StopAtWalls() {
    if (body_->GetType() != b2_dynamicBody || !body_->IsAwake()) return;
    const b2Transform& now = body_->GetTransform();
    float first = 2;  // fraction of the step at the first wall met, above 1 while none
    b2Vec2 stop{0, 0};
    for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2Vec2 local;
        float reach = 0;
        if (fixture->IsSensor() || !SweptPoint(*fixture->GetShape(), &local, &reach)) continue;
        const b2Vec2 from = b2Mul(stepStart_, local), to = b2Mul(now, local);
        if (b2DistanceSquared(from, to) <= reach * reach) continue;
        WallCast cast(*body_);
        world_.RayCast(&cast, from, to);
        if (!cast.hit || cast.fraction >= first) continue;
        first = cast.fraction;
        // Half sunk into the surface with its speed kept: the next step meets the wall as Box2D
        // would have, bounce, impact and all.
        stop = cast.point + (0.5f * reach) * cast.normal - to;
    }
    if (first <= 1) body_->SetTransform(body_->GetPosition() + stop, body_->GetAngle());
}

void PhysicsBody::PullTransform() {
    if (body_->GetType() == b2_staticBody || !body_->IsAwake()) return;
    const b2Vec2 p = body_->GetPosition();
    const float z = transform_.Position().z;
    transform_.SetPosition({p.x, p.y, z});
    transform_.SetRotation(TurnAboutZ(body_->GetTransform().q));
    // What the transform reports now, so that only a move by game code differs before the next step.
    syncedPosition_ = TransformPosition();
    syncedRotation_ = transform_.Rotation();
}

void PhysicsBody::WakeTouching() {
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace engine
