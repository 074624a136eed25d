#include "engine/physics/PhysicsBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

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

bool SameBody(b2BodyId a, b2BodyId b) { return B2_ID_EQUALS(a, b); }

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D asserts on a pose, speed or damping that is not a number or out of range: they are
// refused here with an error naming the object, and the body keeps what it had.
bool CheckPose(const Transform& transform, glm::vec2 position, float angle) {
    if (Finite(position) && std::isfinite(angle)) return true;
    Log::Error("[Physics] '{}': its position ({}, {}) or rotation ({} degrees) is not a number; the body stays where it was",
               transform.GetGameObject().Path(), position.x, position.y, glm::degrees(angle));
    return false;
}

float CheckedDamping(const Rigidbody2D& rb, const char* field, float value) {
    if (value >= 0 && std::isfinite(value)) return value;
    Log::Error("[Physics] Rigidbody2D on '{}': {} must be 0 or above, found {}; 0 is used", rb.GetGameObject().Path(), field, value);
    return 0;
}

// Box2D only updates contacts of awake bodies: shapes that appear or jump onto sleeping balls
// (a floor stepping down, a wall enabled over resting balls) must wake them to be noticed.
void WakeDynamicBodiesOver(b2WorldId world, b2ShapeId shape) {
    struct Wake {
        b2BodyId self;
        static bool Found(b2ShapeId found, void* context) {
            const b2BodyId other = b2Shape_GetBody(found);
            if (!SameBody(other, static_cast<Wake*>(context)->self) && b2Body_GetType(other) == b2_dynamicBody &&
                !b2Body_IsAwake(other))
                b2Body_SetAwake(other, true);
            return true;
        }
    } wake{b2Shape_GetBody(shape)};
    b2World_OverlapAABB(world, b2Shape_GetAABB(shape), b2DefaultQueryFilter(), &Wake::Found, &wake);
}

// The point of a shape whose path is followed, and how far it may move in one step without that
// path needing a look: a circle's centre and its radius, a polygon's centroid and inner radius
// (less the slop Box2D lets shapes sink into each other). Segments have no inside to keep out.
bool SweptPoint(b2ShapeId shape, b2Vec2* point, float* reach) {
    switch (b2Shape_GetType(shape)) {
        case b2_circleShape: {
            const b2Circle circle = b2Shape_GetCircle(shape);
            *point = circle.center;
            *reach = circle.radius;
            break;
        }
        case b2_polygonShape: {
            const b2Polygon polygon = b2Shape_GetPolygon(shape);
            *point = polygon.centroid;
            *reach = FLT_MAX;
            for (int i = 0; i < polygon.count; ++i)
                *reach = std::min(*reach, b2Dot(polygon.normals[i], b2Sub(polygon.vertices[i], polygon.centroid)));
            break;
        }
        default: return false;
    }
    *reach -= 4 * kLinearSlop;
    return true;
}

// Whether a hinge joins the two bodies without letting them collide.
bool HingedWithoutCollision(b2BodyId self, b2BodyId other) {
    const int count = b2Body_GetJointCount(self);
    if (count == 0) return false;
    std::vector<b2JointId> joints(static_cast<size_t>(count));
    b2Body_GetJoints(self, joints.data(), count);
    for (const b2JointId joint : joints) {
        const b2BodyId a = b2Joint_GetBodyA(joint), b = b2Joint_GetBodyB(joint);
        if ((SameBody(a, other) || SameBody(b, other)) && !b2Joint_GetCollideConnected(joint)) return true;
    }
    return false;
}

// The first solid surface met on a path, as a fraction of it, with its point and normal.
struct WallHit {
    float fraction = 2;  // above 1 while none
    b2Vec2 point{0, 0}, normal{0, 0};

    // A path that starts inside a shape (a ball sunk a little into a thin piece) crosses no
    // surface of it: Box2D reports those at fraction 0.
    void Take(b2ShapeId shape, b2Vec2 at, b2Vec2 towards, float f) {
        if (!(f > 0) || f >= fraction || b2Shape_IsSensor(shape)) return;
        fraction = f;
        point = at;
        normal = towards;
    }
};

// For a Continuous body: every non-static body's surfaces, through the world's tree.
struct AnyBodyCast {
    b2BodyId self;
    WallHit hit;
    static float Found(b2ShapeId shape, b2Vec2 point, b2Vec2 normal, float fraction, void* context) {
        auto& cast = *static_cast<AnyBodyCast*>(context);
        const b2BodyId other = b2Shape_GetBody(shape);
        if (b2Shape_IsSensor(shape) || SameBody(other, cast.self) || b2Body_GetType(other) == b2_staticBody ||
            HingedWithoutCollision(cast.self, other))
            return -1;
        const float before = cast.hit.fraction;
        cast.hit.Take(shape, point, normal, fraction);
        return cast.hit.fraction < before ? fraction : -1;
    }
};

// The turn about z of Box2D's rotation from its sine and cosine: the half angle without a sincos
// per body and step.
glm::quat TurnAboutZ(b2Rot r) {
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

PhysicsBody::PhysicsBody(b2WorldId world, Transform& transform, Rigidbody2D* rigidbody)
    : transform_(transform), rigidbody_(rigidbody), world_(world) {
    syncedPosition_ = TransformPosition();
    syncedZ_ = transform_.Position().z;
    syncedRotation_ = transform_.Rotation();
    syncedMoves_ = transform_.MoveCount();
    b2BodyDef def = b2DefaultBodyDef();
    if (CheckPose(transform_, syncedPosition_, TransformAngle())) {
        def.position = ToB2(syncedPosition_);
        def.rotation = RotOf(TransformAngle());
    }
    def.userData = this;
    // Box2D caps a turn at a quarter per step unless told otherwise: a ball of radius 0.15 would
    // stop rolling and slide from about 5 units/s. Rope pieces and gates turn far slower than that.
    def.allowFastRotation = true;
    if (rigidbody_) {
        def.type = TypeOf(rigidbody_->bodyType);
        if (Finite(rigidbody_->velocity_) && std::isfinite(rigidbody_->angularVelocity_)) {
            def.linearVelocity = ToB2(rigidbody_->velocity_);
            def.angularVelocity = glm::radians(rigidbody_->angularVelocity_);
        }
    }
    body_ = b2CreateBody(world_, &def);
    type_ = def.type;
    if (rigidbody_) ApplyFields();
}

PhysicsBody::~PhysicsBody() {
    assert(colliders_.empty() && "colliders leave a body before it goes");
    WakeTouching();
    b2DestroyBody(body_);
}

bool PhysicsBody::IsContinuous() const {
    return rigidbody_ && rigidbody_->collisionDetection == CollisionDetection2D::Continuous;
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
    SurveyColliders();
    UpdateMass();
    if (type_ == b2_dynamicBody && !collider.isTrigger) PartFromCoincidentBodies();
}

void PhysicsBody::PartFromCoincidentBodies() {
    struct Query {
        b2BodyId self;
        b2Vec2 at;
        bool coincident = false;
        static bool Found(b2ShapeId shape, void* context) {
            auto& q = *static_cast<Query*>(context);
            const b2BodyId other = b2Shape_GetBody(shape);
            if (SameBody(other, q.self) || b2Body_GetType(other) != b2_dynamicBody || b2Shape_IsSensor(shape)) return true;
            const b2Vec2 p = b2Body_GetPosition(other);
            q.coincident = p.x == q.at.x && p.y == q.at.y;
            return !q.coincident;
        }
    };
    const b2Transform pose = b2Body_GetTransform(body_);
    Query query{body_, pose.p};
    for (;;) {
        query.coincident = false;
        const b2AABB box{{query.at.x - kLinearSlop / 2, query.at.y - kLinearSlop / 2}, {query.at.x + kLinearSlop / 2, query.at.y + kLinearSlop / 2}};
        b2World_OverlapAABB(world_, box, b2DefaultQueryFilter(), &Query::Found, &query);
        if (!query.coincident) break;
        query.at.x += kLinearSlop;
    }
    if (query.at.x != pose.p.x) b2Body_SetTransform(body_, query.at, pose.q);
}

void PhysicsBody::Detach(Collider& collider) {
    const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    assert(it != colliders_.end() && "only an attached collider can be detached");
    DestroyShapes(collider);
    frames_.erase(frames_.begin() + (it - colliders_.begin()));
    colliders_.erase(it);
    collider.body_ = nullptr;
    SurveyColliders();
    UpdateMass();
}

void PhysicsBody::RebuildShapes(Collider& collider) {
    const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    assert(it != colliders_.end() && "shapes are rebuilt only for an attached collider");
    ShapeFrame& frame = frames_[it - colliders_.begin()];
    frame = FrameOf(collider);
    DestroyShapes(collider);
    BuildShapes(collider, frame);
    SurveyColliders();
    UpdateMass();
}

void PhysicsBody::SurveyColliders() {
    collidersOnOwnObject_ = true;
    hasSensorShapes_ = false;
    swept_.clear();
    for (const Collider* collider : colliders_) {
        if (&collider->GetTransform() != &transform_) collidersOnOwnObject_ = false;
        for (const b2ShapeId shape : collider->shapes_) {
            if (b2Shape_IsSensor(shape)) hasSensorShapes_ = true;
            SweptShape entry{collider, {0, 0}, 0};
            if (SweptPoint(shape, &entry.point, &entry.reach)) swept_.push_back(entry);
        }
    }
}

void PhysicsBody::BuildShapes(Collider& collider, const ShapeFrame& frame) {
    ShapeBuilder builder(collider, body_, frame);
    collider.BuildShapes(builder);
    if (type_ != b2_dynamicBody)
        for (const b2ShapeId shape : collider.shapes_) WakeDynamicBodiesOver(world_, shape);
}

void PhysicsBody::DestroyShapes(Collider& collider) {
    if (!collider.IsInWorld()) return;
    WakeTouching();
    for (const b2ChainId chain : collider.chains_) b2DestroyChain(chain);
    for (const b2ShapeId shape : collider.shapes_)
        if (b2Shape_IsValid(shape)) b2DestroyShape(shape, false);  // chain segments went with their chain
    collider.chains_.clear();
    collider.shapes_.clear();
}

void PhysicsBody::ApplyFields() {
    assert(rigidbody_ && "fields come from the body's Rigidbody2D");
    const Rigidbody2D& rb = *rigidbody_;
    b2Body_SetLinearDamping(body_, CheckedDamping(rb, "linearDamping", rb.linearDamping));
    b2Body_SetAngularDamping(body_, CheckedDamping(rb, "angularDamping", rb.angularDamping));
    b2Body_SetGravityScale(body_, std::isfinite(rb.gravityScale) ? rb.gravityScale : 1.0f);
    // Continuous is ours to keep (StopAtWalls), not a Box2D bullet: a bullet pushed by the ball it
    // touches sweeps into that ball and stops dead every step while the ball passes through it.
    b2Body_SetFixedRotation(body_, rb.fixedRotation);
    UpdateMass();
}

void PhysicsBody::ApplyType() {
    assert(rigidbody_ && "the body type comes from the body's Rigidbody2D");
    const b2BodyType type = TypeOf(rigidbody_->bodyType);
    if (type_ == type) return;
    WakeTouching();
    b2Body_SetType(body_, type);
    type_ = type;
    UpdateMass();
}

void PhysicsBody::UpdateMass() {
    if (type_ != b2_dynamicBody) return;
    b2Body_ApplyMassFromShapes(body_);
    if (!rigidbody_ || !(rigidbody_->mass > 0)) return;
    // A set mass keeps the shapes' centre and scales their rotational inertia with it.
    b2MassData data = b2Body_GetMassData(body_);
    const float ratio = data.mass > 0 ? rigidbody_->mass / data.mass : 1.0f;
    data.mass = rigidbody_->mass;
    data.rotationalInertia *= ratio;
    b2Body_SetMassData(body_, data);
}

void PhysicsBody::PushTransform(float maxSpeed, bool keepStart) {
    const bool unmoved = transform_.MoveCount() == syncedMoves_;
    if (!unmoved) syncedZ_ = transform_.Position().z;
    const glm::vec2 position = unmoved ? syncedPosition_ : TransformPosition();
    const glm::quat rotation = unmoved ? syncedRotation_ : transform_.Rotation();
    if (!unmoved && (position != syncedPosition_ || rotation != syncedRotation_)) {
        // Game code moved the object: the body jumps there, and what rested on it must notice.
        if (CheckPose(transform_, position, TransformAngle())) b2Body_SetTransform(body_, ToB2(position), RotOf(TransformAngle()));
        syncedPosition_ = position;
        syncedRotation_ = rotation;
        if (type_ == b2_dynamicBody) {
            b2Body_SetAwake(body_, true);
        } else {
            WakeTouching();
            for (const Collider* collider : colliders_)
                for (const b2ShapeId shape : collider->shapes_) WakeDynamicBodiesOver(world_, shape);
        }
    }
    // Colliders on objects below may move or scale on their own; those on the body's object only with it.
    if (!unmoved || !collidersOnOwnObject_)
        for (size_t i = 0; i < colliders_.size(); ++i) {
            if (unmoved && &colliders_[i]->GetTransform() == &transform_) continue;
            if (!FrameOf(*colliders_[i]).SameAs(frames_[i])) RebuildShapes(*colliders_[i]);
        }
    syncedMoves_ = transform_.MoveCount();

    if (type_ != b2_dynamicBody) return;
    if (keepStart) stepStart_ = b2Body_GetTransform(body_);
    const float limit = rigidbody_ && rigidbody_->maxSpeed > 0 ? rigidbody_->maxSpeed : maxSpeed;
    if (limit <= 0) return;
    // A sleeping body reports no speed, and keeps none to cap.
    const b2Vec2 velocity = b2Body_GetLinearVelocity(body_);
    const float speedSquared = b2LengthSquared(velocity);
    if (speedSquared > limit * limit) b2Body_SetLinearVelocity(body_, b2MulSV(limit / std::sqrt(speedSquared), velocity));
}

bool PhysicsBody::IsMovingWall() const {
    return type_ == b2_kinematicBody || (type_ == b2_dynamicBody && IsContinuous());
}

void PhysicsBody::StopAtWalls(const std::vector<const PhysicsBody*>& movingWalls) {
    // A dynamic body is awake after the step exactly when Box2D reported its move.
    if (movingWalls.empty() || type_ != b2_dynamicBody || !moved_) return;
    const bool continuous = IsContinuous();
    const b2Transform now = stepEnd_;
    WallHit first;
    b2Vec2 stop{0, 0};
    for (const SweptShape& shape : swept_) {
        if (shape.collider->isTrigger) continue;
        const float reach = shape.reach;
        const b2Vec2 from = b2TransformPoint(stepStart_, shape.point), to = b2TransformPoint(now, shape.point);
        if (b2DistanceSquared(from, to) <= reach * reach) continue;
        const b2Vec2 path = b2Sub(to, from);
        WallHit hit;
        if (continuous) {
            AnyBodyCast cast{body_, {}};
            b2World_CastRay(world_, from, path, b2DefaultQueryFilter(), &AnyBodyCast::Found, &cast);
            hit = cast.hit;
        } else {
            // The few moving walls one by one: cheaper than a cast through every ball.
            const b2AABB swept{b2Min(from, to), b2Max(from, to)};
            const b2RayCastInput ray{from, path, 1.0f};
            for (const PhysicsBody* wall : movingWalls) {
                if (wall == this || HingedWithoutCollision(body_, wall->body_)) continue;
                for (const Collider* wallCollider : wall->colliders_)
                    for (const b2ShapeId wallShape : wallCollider->shapes_) {
                        if (!b2AABB_Overlaps(swept, b2Shape_GetAABB(wallShape))) continue;
                        const b2CastOutput out = b2Shape_RayCast(wallShape, &ray);
                        if (out.hit) hit.Take(wallShape, out.point, out.normal, out.fraction);
                    }
            }
        }
        if (hit.fraction > 1 || hit.fraction >= first.fraction) continue;
        first = hit;
        // Against the surface with its speed kept: the next step meets the wall as Box2D would
        // have, bounce, impact and all. A deeper overlap would be pushed out only slowly by
        // Box2D's soft contacts, with the ball on the wrong side half the time.
        stop = b2Sub(b2MulAdd(hit.point, reach + 3 * kLinearSlop, hit.normal), to);
    }
    if (first.fraction <= 1) {
        b2Body_SetTransform(body_, b2Add(now.p, stop), now.q);
        stepEnd_ = b2Body_GetTransform(body_);
    }
}

void PhysicsBody::MovedTo(const b2Transform& pose) {
    stepEnd_ = pose;
    moved_ = true;
}

void PhysicsBody::PullTransform() {
    if (!moved_) return;
    moved_ = false;
    // Unmoved since the last sync, the transform's depth is the one read then.
    const float z = transform_.MoveCount() == syncedMoves_ ? syncedZ_ : transform_.Position().z;
    transform_.SetPositionAndRotation({stepEnd_.p.x, stepEnd_.p.y, z}, TurnAboutZ(stepEnd_.q));
    // What the transform reports now, so that only a move by game code differs before the next step.
    const glm::vec3 reported = transform_.Position();
    syncedPosition_ = glm::vec2(reported);
    syncedZ_ = reported.z;
    syncedRotation_ = transform_.Rotation();
    syncedMoves_ = transform_.MoveCount();
}

void PhysicsBody::WakeTouching() {
    const int capacity = b2Body_GetContactCapacity(body_);
    if (capacity == 0) return;
    std::vector<b2ContactData> contacts(static_cast<size_t>(capacity));
    const int count = b2Body_GetContactData(body_, contacts.data(), capacity);
    for (int i = 0; i < count; ++i)
        for (const b2ShapeId shape : {contacts[i].shapeIdA, contacts[i].shapeIdB}) {
            const b2BodyId other = b2Shape_GetBody(shape);
            if (!SameBody(other, body_) && b2Body_GetType(other) != b2_staticBody && !b2Body_IsAwake(other))
                b2Body_SetAwake(other, true);
        }
}

}  // namespace engine
