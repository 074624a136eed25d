/*
 * Runs the Box2D world behind the physics components: it owns a PhysicsBody for each Rigidbody2D
 * added, plus one for each collider with no body above it. Components enter and leave at any time,
 * but colliders wait in a pending list until the next step or query, and hinges wait until both
 * their bodies are in the world. A step attaches what waits, pushes transforms into Box2D,
 * simulates, records contacts, pulls the poses back and only then calls the receivers, which may
 * therefore change the world. Queries use the same bodies between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeFrame.h"


#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {
namespace {
// Set by the constructor and cleared by the destructor; null in between worlds, so users of
// Current() and For() have to allow for null.
PhysicsWorld* currentWorld = nullptr;

// The enabled components that hear about `collider`: those of its object and, when the body is on
// a parent, those of the body's object.
template <class F>
void ForEachReceiver(Collider& collider, const char* hook, F&& call) {
    // The second slot is filled only when the body sits on a different object, so a component is
    // not told twice about one event.
    GameObject* objects[2] = {&collider.GetGameObject(), nullptr};
    if (Rigidbody2D* rb = collider.AttachedRigidbody(); rb && &rb->GetGameObject() != objects[0])
        objects[1] = &rb->GetGameObject();
    for (GameObject* object : objects) {
        if (!object) continue;
        const auto& components = object->Components();
        const size_t count = components.size();  // components added by a receiver wait for the next event
        // Goes by index and rechecks the live size because a receiver may add or remove
        // components, which can reallocate or shorten the list under the loop.
        for (size_t i = 0; i < count && i < components.size(); ++i) {
            Component* c = components[i].get();
            // Tested just before each call, since an earlier receiver of the same event may have
            // disabled or destroyed this component.
            if (c->IsAlive() && c->IsActiveAndEnabled()) c->CallHook(hook, [&] { call(*c); });
        }
    }
}

// Climbs from the collider's own object to the root, so a body on the same object wins over one on
// a parent. A body that is not in the world is passed over and the search goes on upwards.
Rigidbody2D* NearestBodyInWorld(const Collider& collider) {
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->IsAlive() && rb->IsInWorld()) return rb;
    return nullptr;
}

// Visits the object and its whole subtree, including colliders that belong to a nested body;
// Attach() later finds that those already have the right body and leaves them.
template <class F>
void ForEachColliderBelow(GameObject& object, F&& call) {
    for (const auto& c : object.Components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->IsAlive()) call(*collider);
    for (Transform* child : object.GetTransform().Children()) ForEachColliderBelow(child->GetGameObject(), call);
}

// The hinges whose joints are on the body.
std::vector<HingeJoint2D*> HingesOn(b2BodyId body) {
    const int count = b2Body_GetJointCount(body);
    std::vector<HingeJoint2D*> hinges;
    if (count == 0) return hinges;
    // Returns a copy of the joint list, so callers can destroy the joints while they loop over the
    // result.
    std::vector<b2JointId> joints(static_cast<size_t>(count));
    b2Body_GetJoints(body, joints.data(), count);
    for (const b2JointId joint : joints)
        if (auto* hinge = static_cast<HingeJoint2D*>(b2Joint_GetUserData(joint))) hinges.push_back(hinge);
    return hinges;
}

// How fast Box2D moves overlapping shapes apart (its default), units per second.
constexpr float kContactPushSpeed = 3.0f;

// Box2D asserts on a limit beyond nearly a half turn either way.
constexpr float kMaxLimitRadians = 0.99f * glm::pi<float>();
}  // namespace

PhysicsWorld* PhysicsWorld::Current() { return currentWorld; }

// Returns null when there is no world. The flag is shared by all callers, so a scene full of
// physics components logs a single warning, naming the first one that asked.
PhysicsWorld* PhysicsWorld::For(const Component& component) {
    if (!currentWorld) {
        static bool warned = false;
        if (!warned)
            Log::Warning("[Physics] {} on '{}' has no world: add one with runtime.AddSystem<engine::PhysicsWorld>()",
                         component.GetType().Name(), component.GetGameObject().Path());
        warned = true;
    }
    return currentWorld;
}

PhysicsWorld::PhysicsWorld(glm::vec2 gravity) : contacts_(std::make_unique<ContactRecorder>()) {
    assert(!currentWorld && "one physics world at a time");
    currentWorld = this;
    b2WorldDef def = b2DefaultWorldDef();
    def.gravity = ToB2(gravity);
    def.maxContactPushSpeed = kContactPushSpeed;
    world_ = b2CreateWorld(&def);
    // A default body is static, at the origin and unrotated, so its local coordinates equal world
    // coordinates. TryForm() relies on this for hinges that hang from the world.
    b2BodyDef ground = b2DefaultBodyDef();
    ground_ = b2CreateBody(world_, &ground);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the world (a world dropped before its scene) must not point into it.
    for (auto& body : bodies_) {
        // Asks Box2D for the hinges, so this has to run while the world still exists. A hinge
        // between two bodies turns up at both, and the second visit just clears the handle again.
        for (HingeJoint2D* hinge : HingesOn(body->Body())) hinge->joint_ = b2_nullJointId;
        while (!body->Colliders().empty()) body->Detach(*body->Colliders().back());
        if (Rigidbody2D* rb = body->Owner()) rb->body_ = nullptr;
    }
    // The ground body is not in bodies_, so hinges fixed to the world need their own pass.
    for (HingeJoint2D* hinge : HingesOn(ground_)) hinge->joint_ = b2_nullJointId;
    for (Collider* collider : pendingAttach_) collider->attachPending_ = false;
    // The bodies go first, while the Box2D world they were made in still exists.
    bodies_.clear();
    b2DestroyWorld(world_);
    currentWorld = nullptr;
}

glm::vec2 PhysicsWorld::Gravity() const { return ToGlm(b2World_GetGravity(world_)); }
void PhysicsWorld::SetGravity(glm::vec2 gravity) { b2World_SetGravity(world_, ToB2(gravity)); }

// At least one sub-step is kept, so 0 or a negative number becomes 1.
void PhysicsWorld::SetSubSteps(int subSteps) { subSteps_ = std::max(1, subSteps); }

float PhysicsWorld::MinTriggerThickness(float radius) const {
    // Written as a negated test so that NaN counts as uncapped too, along with 0 and negative
    // speeds.
    if (!(maxSpeed_ > 0)) return std::numeric_limits<float>::infinity();
    // The cap applies before the step; gravity adds to the speed during it, and a ball pressed
    // into others is pushed out of them at up to the push speed on top.
    const float dt = Time::FixedDeltaTime();
    // With the default cap and gravity at a 0.02 s step: (25 + 9.81 * 0.02 + 3) * 0.02 is about
    // 0.564 units of travel. A ball of radius 0.15 covers 0.3 of that with its own diameter, which
    // leaves about 0.264 for the trigger.
    const float reach = (maxSpeed_ + glm::length(Gravity()) * dt + kContactPushSpeed) * dt;
    // A ball wider than its travel in one step needs no minimum: radius 0.3 gives 0.564 - 0.6,
    // which is raised to 0.
    return std::max(0.0f, reach - 2 * radius);
}

int PhysicsWorld::ContactCount() const { return b2World_GetCounters(world_).contactCount; }

// ---- bodies and colliders ----

void PhysicsWorld::AddBody(Rigidbody2D& rigidbody) {
    assert(!rigidbody.body_ && "a Rigidbody2D is added to the world once");
    auto body = std::make_unique<PhysicsBody>(world_, rigidbody.GetTransform(), &rigidbody);
    // Each body knows its index in bodies_, which lets DestroyBody() remove it without a search.
    // The slot is taken before push_back, when the size is the index to come.
    body->slot = bodies_.size();
    rigidbody.body_ = body.get();
    bodies_.push_back(std::move(body));
    // Colliders below that were static, or on a body further up, now move with this one.
    ForEachColliderBelow(rigidbody.GetGameObject(), [this](Collider& collider) {
        if (collider.IsActiveAndEnabled()) AttachLater(collider);
    });
    FormPendingJoints();  // joints that waited for this body join at once
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rigidbody) {
    PhysicsBody* body = rigidbody.body_;
    if (!body) return;
    // The velocities are saved on the component while the Box2D body still exists. The component
    // keeps angular velocity in degrees, Box2D in radians.
    rigidbody.velocity_ = ToGlm(b2Body_GetLinearVelocity(body->Body()));
    rigidbody.angularVelocity_ = glm::degrees(b2Body_GetAngularVelocity(body->Body()));
    // A copy, because Detach() changes the body's own list during the loop.
    const std::vector<Collider*> colliders = body->Colliders();
    for (Collider* collider : colliders) {
        body->Detach(*collider);
        // Still in play (the body alone went): static, or on a body further up, from the next step.
        if (collider->IsActiveAndEnabled() && collider->GetGameObject().ActiveInHierarchy()) AttachLater(*collider);
    }
    // Cleared before the body is destroyed, so the component is not left pointing at freed memory.
    rigidbody.body_ = nullptr;
    DestroyBody(*body);
}

void PhysicsWorld::DestroyBody(PhysicsBody& body) {
    // Box2D removes the joints of a body it destroys; their components wait to join again.
    for (HingeJoint2D* hinge : HingesOn(body.Body())) {
        // Needs the handle that ForgetJoint() clears on the next line, so the order matters.
        // ForgetJoint() then queues the hinge again if it is still enabled.
        b2DestroyJoint(hinge->joint_);
        ForgetJoint(*hinge);
    }
    const size_t slot = body.slot;
    assert(slot < bodies_.size() && bodies_[slot].get() == &body && "the body belongs to this world");
    // Removes by swapping with the last body: of five bodies, destroying slot 1 moves the one in
    // slot 4 there and sets its slot to 1. This changes the order of bodies_, and `body` is gone
    // after pop_back.
    if (slot + 1 != bodies_.size()) {
        std::swap(bodies_[slot], bodies_.back());
        bodies_[slot]->slot = slot;
    }
    bodies_.pop_back();
}

void PhysicsWorld::AttachLater(Collider& collider) {
    // The flag mirrors membership of pendingAttach_, so a collider queued by both its own enabling
    // and a body's arrival is listed once. Code that takes it off the list must clear the flag as
    // well.
    if (collider.attachPending_) return;
    collider.attachPending_ = true;
    pendingAttach_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    // A collider may leave before it was ever attached; its raw pointer must not stay in the list
    // for the next AttachPending().
    if (collider.attachPending_) {
        collider.attachPending_ = false;
        std::erase(pendingAttach_, &collider);
    }
    Detach(collider);
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    // A collider that is not on a body has no shapes to rebuild yet.
    if (collider.body_) collider.body_->RebuildShapes(collider);
}

void PhysicsWorld::Detach(Collider& collider) {
    PhysicsBody* body = collider.body_;
    if (!body) return;
    body->Detach(collider);
    // The owner test tells the two kinds of body apart: one made for a Rigidbody2D outlives its
    // colliders, while a static one was made for this collider alone and goes with it.
    if (!body->Owner()) DestroyBody(*body);  // the collider's own static body
}

void PhysicsWorld::AttachPending() {
    // Attaching never adds to the list, so one pass takes it all.
    const std::vector<Collider*> pending = std::move(pendingAttach_);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    pendingAttach_.clear();
    for (Collider* collider : pending) {
        collider->attachPending_ = false;
        // The collider may have been disabled since it was queued, so its state is checked now and
        // not when it was added.
        if (collider->IsAlive() && collider->IsActiveAndEnabled()) Attach(*collider);
    }
}

// Puts the collider on the nearest body in the world, or on a static body of its own when there is
// none. A collider already in the right place returns early and keeps its shapes and serial.
void PhysicsWorld::Attach(Collider& collider) {
    Rigidbody2D* rb = NearestBodyInWorld(collider);
    PhysicsBody* target = rb ? rb->body_ : nullptr;
    if (collider.body_ && collider.body_ == target) return;
    if (collider.body_ && !target && !collider.body_->Owner()) return;  // already on its own static body
    Detach(collider);
    if (!target) {
        auto body = std::make_unique<PhysicsBody>(world_, collider.GetTransform(), nullptr);
        body->slot = bodies_.size();
        target = body.get();
        bodies_.push_back(std::move(body));
    }
    // Grows with each real attachment, so moving to another body counts as entering later.
    // OverlapPoint() uses it to break ties at equal z.
    collider.serial_ = nextSerial_++;
    target->Attach(collider);
}

// ---- joints ----

void PhysicsWorld::AddJoint(HingeJoint2D& joint) {
    // Remembers whether a body was named at this point. If connectedBody is empty later, TryForm()
    // can then tell a hinge to the world from one whose other body has gone.
    joint.connectsToBody_ = static_cast<bool>(joint.connectedBody);
    if (TryForm(joint) == Forming::Waiting) pendingJoints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(HingeJoint2D& joint) {
    // The hinge may still be waiting, so it leaves the pending list even when it has no joint to
    // destroy.
    std::erase(pendingJoints_, &joint);
    if (!joint.IsConnected()) return;
    const b2JointId id = joint.joint_;
    joint.joint_ = b2_nullJointId;
    b2DestroyJoint(id);  // wakes both bodies
}

// Only clears the handle and destroys nothing; the Box2D joint must already be gone or about to
// go. An enabled hinge goes back on the waiting list.
void PhysicsWorld::ForgetJoint(HingeJoint2D& joint) {
    joint.joint_ = b2_nullJointId;
    if (joint.IsAlive() && joint.IsActiveAndEnabled()) pendingJoints_.push_back(&joint);
}

void PhysicsWorld::FormPendingJoints() {
    if (pendingJoints_.empty()) return;
    // Both formed hinges and those that can never form leave the list; only waiting ones are tried
    // again.
    std::erase_if(pendingJoints_, [this](HingeJoint2D* joint) { return TryForm(*joint) != Forming::Waiting; });
}

// Decides whether the hinge can be built now, later or not at all, and builds it if it can.
// Waiting means a body exists but is not in the world yet; Never is final for this attempt and is
// not retried.
PhysicsWorld::Forming PhysicsWorld::TryForm(HingeJoint2D& joint) {
    Rigidbody2D* own = joint.GetComponent<Rigidbody2D>();
    Rigidbody2D* other = joint.connectedBody.Get();
    // Without the test on `own`, a hinge with no body of its own and no connected body would match
    // here as null equals null and report the wrong error.
    if (other == own && own) {
        Log::Error("[Physics] HingeJoint2D on '{}': connectedBody is the joint's own body", joint.GetGameObject().Path());
        return Forming::Never;
    }
    if (joint.connectsToBody_ && !other) return Forming::Never;  // the other piece is gone: the rope stays cut
    if (!own || !own->IsInWorld() || (other && !other->IsInWorld())) {
        if (!own)
            Log::Error("[Physics] HingeJoint2D on '{}' needs a Rigidbody2D on the same object", joint.GetGameObject().Path());
        return own ? Forming::Waiting : Forming::Never;
    }

    // Anchors are placed by the transforms, which the bodies follow from the next step on.
    const Transform& ownTransform = own->GetTransform();
    const ShapeFrame ownFrame = ShapeFrame::Of(ownTransform, {0.0f, 0.0f}, 0.0f);
    const glm::vec2 worldAnchor = ownFrame.Map(joint.anchor);
    b2RevoluteJointDef def = b2DefaultRevoluteJointDef();
    def.bodyIdA = own->body_->Body();
    // Box2D bodies have no scale, so the anchor is scaled here: an anchor of (1, 0) on an object
    // scaled by 2 lies at (2, 0) on the body.
    def.localAnchorA = ToB2(ownFrame.scale * joint.anchor);
    float otherAngle = 0;
    if (other) {
        const ShapeFrame otherFrame = ShapeFrame::Of(other->GetTransform(), {0.0f, 0.0f}, 0.0f);
        otherAngle = otherFrame.angle;
        def.bodyIdB = other->body_->Body();
        if (joint.autoConfigureConnectedAnchor) {
            const glm::vec2 local = otherFrame.RigidInverse(worldAnchor);
            def.localAnchorB = ToB2(local);
            // Stored without the scale, so that the manual branch below gives the same point when
            // the hinge forms again: local x 3 at scale 2 is kept as 1.5, and 2 * 1.5 is 3. A zero
            // scale is not divided by.
            joint.connectedAnchor = {otherFrame.scale.x != 0 ? local.x / otherFrame.scale.x : local.x,
                                     otherFrame.scale.y != 0 ? local.y / otherFrame.scale.y : local.y};
        } else {
            def.localAnchorB = ToB2(otherFrame.scale * joint.connectedAnchor);
        }
        // The body may have been assigned after AddJoint(), so the link is noted again; from here
        // on, losing that body counts as a cut.
        joint.connectsToBody_ = true;
    } else {
        def.bodyIdB = ground_;
        if (joint.autoConfigureConnectedAnchor) joint.connectedAnchor = worldAnchor;
        def.localAnchorB = ToB2(joint.connectedAnchor);
    }
    // Makes the pose at forming the zero of the joint angle, from which limits are measured. With
    // this body at 30 degrees and the other at 90 the reference is 60, and Box2D's angle is 90 -
    // 30 - 60 = 0.
    def.referenceAngle = otherAngle - ownFrame.angle;
    def.collideConnected = joint.enableCollision;
    def.enableLimit = joint.useLimits;
    // Limits given in the wrong order are sorted, then clamped: 45 and -30 become -30 to 45, and
    // 200 degrees becomes 178.2.
    def.lowerAngle = std::clamp(glm::radians(std::min(joint.lowerAngle, joint.upperAngle)), -kMaxLimitRadians, kMaxLimitRadians);
    def.upperAngle = std::clamp(glm::radians(std::max(joint.lowerAngle, joint.upperAngle)), -kMaxLimitRadians, kMaxLimitRadians);
    def.enableMotor = joint.useMotor;
    def.motorSpeed = glm::radians(joint.motorSpeed);
    def.maxMotorTorque = joint.maxMotorTorque;
    // HingesOn() reads this back to get from a Box2D joint to its component.
    def.userData = &joint;
    joint.joint_ = b2CreateRevoluteJoint(world_, &def);
    return Forming::Formed;
}

// ---- stepping ----

void PhysicsWorld::OnPhase(FramePhase phase) {
    if (phase == FramePhase::FixedStep) Step(Time::FixedDeltaTime());
}

void PhysicsWorld::Step(float dt) {
    // Colliders and joints come first, so that whatever was enabled since the last step takes part
    // in this one.
    AttachPending();
    FormPendingJoints();
    movingWalls_.clear();
    // The list must be complete before the next loop, because each body is told whether there are
    // any moving walls at all. The raw pointers serve this step only and are collected afresh in
    // the next.
    for (const auto& body : bodies_)
        if (body->IsMovingWall()) movingWalls_.push_back(body.get());
    for (const auto& body : bodies_) body->PushTransform(maxSpeed_, !movingWalls_.empty());
    b2World_Step(world_, dt, subSteps_);
    // Runs after the simulation, so the recorder gets the sensor shapes for the poses at the end
    // of the step.
    FindTriggerShapes();
    contacts_->Record(world_, triggerShapes_);
    // Box2D's event array is only valid until the world changes, so it is used up here, before any
    // receiver runs.
    const b2BodyEvents moves = b2World_GetBodyEvents(world_);
    for (int i = 0; i < moves.moveCount; ++i)
        if (!moves.moveEvents[i].fellAsleep) static_cast<PhysicsBody*>(moves.moveEvents[i].userData)->MovedTo(moves.moveEvents[i].transform);
    // In the world's order, as before: a body's object below another's takes its pose after it.
    for (const auto& body : bodies_) {
        // The correction at walls comes before the pull, so the transform receives the corrected
        // pose.
        if (!movingWalls_.empty()) body->StopAtWalls(movingWalls_);
        body->PullTransform();
    }
    // Has to stay last: receivers may add or destroy bodies, which would upset the loops over
    // bodies_ above.
    Deliver();
}

void PhysicsWorld::FindTriggerShapes() {
    std::vector<b2ShapeId>& shapes = triggerShapes_;
    // Clearing keeps the capacity, so a steady number of triggers needs no new allocation each
    // step.
    shapes.clear();
    for (const auto& body : bodies_) {
        if (!body->HasSensorShapes()) continue;
        for (const Collider* collider : body->Colliders())
            if (collider->isTrigger)
                for (const b2ShapeId shape : collider->shapes_)
                    if (b2Shape_IsSensor(shape)) shapes.push_back(shape);
    }
}

void PhysicsWorld::Deliver() {
    // The events are moved out into a local list, so the loop does not depend on the recorder
    // while receivers run. Recycle() hands the buffer back at the end.
    std::vector<ContactRecorder::Event> events = contacts_->TakeEvents();
    // Both parties must still be in the world when their turn comes: a receiver may have removed one.
    const auto bothInWorld = [](const ContactRecorder::Event& e) {
        const Collider* a = e.a.Get();
        const Collider* b = e.b.Get();
        return a && b && a->IsInWorld() && b->IsInWorld();
    };
    for (const ContactRecorder::Event& e : events) {
        // Side 0 tells a's objects about b, side 1 tells b's objects about a. The check is
        // repeated for the second side because the first side's receivers may have removed either
        // collider.
        for (int side = 0; side < 2; ++side) {
            if (!bothInWorld(e)) break;
            Collider& own = side == 0 ? *e.a : *e.b;
            Collider& other = side == 0 ? *e.b : *e.a;
            switch (e.kind) {
                case ContactRecorder::Kind::TriggerEnter:
                    ForEachReceiver(own, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(other); });
                    break;
                case ContactRecorder::Kind::TriggerExit:
                    ForEachReceiver(own, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(other); });
                    break;
                case ContactRecorder::Kind::CollisionEnter: {
                    // Velocity and normal are stored as seen from a, so b gets them reversed: a
                    // normal of (0, 1) reaches b as (0, -1). Point and impulse are the same for
                    // both.
                    const float sign = side == 0 ? 1.0f : -1.0f;
                    const Collision collision{other, own, e.impulse, sign * e.relativeVelocity, e.point, sign * e.normal};
                    ForEachReceiver(own, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(collision); });
                    break;
                }
            }
        }
    }
    contacts_->Recycle(std::move(events));
}

// ---- queries ----

std::vector<Collider*> PhysicsWorld::OverlapPoint(glm::vec2 worldPoint, QueryTriggers triggers) {
    // Lets a collider enabled since the last step be found at once. Transforms are not pushed
    // here, so bodies are tested where Box2D has them.
    AttachPending();
    struct Query {
        b2Vec2 point;
        bool withTriggers;
        std::vector<Collider*> found;
        static bool Found(b2ShapeId shape, void* context) {
            auto& query = *static_cast<Query*>(context);
            if ((query.withTriggers || !b2Shape_IsSensor(shape)) && ShapeContains(shape, query.point)) {
                Collider* collider = &ColliderOf(shape);
                // A collider can have several shapes over the same point but is listed once.
                if (std::find(query.found.begin(), query.found.end(), collider) == query.found.end())
                    query.found.push_back(collider);
            }
            return true;
        }
    } query{ToB2(worldPoint), triggers == QueryTriggers::Include, {}};
    constexpr float kAround = 1e-4f;
    // A tiny box around the point only gathers candidates, since Box2D compares bounding boxes
    // here; ShapeContains() makes the exact test.
    const b2AABB box{{query.point.x - kAround, query.point.y - kAround}, {query.point.x + kAround, query.point.y + kAround}};
    b2World_OverlapAABB(world_, box, b2DefaultQueryFilter(), &Query::Found, &query);
    std::sort(query.found.begin(), query.found.end(), [](const Collider* a, const Collider* b) {
        const float za = a->GetTransform().Position().z, zb = b->GetTransform().Position().z;
        // For example, colliders at z 0 with serials 4 and 7 and one at z -1 come out as the one
        // at -1, then 7, then 4.
        return za != zb ? za < zb : a->serial_ > b->serial_;
    });
    return query.found;
}

Collider* PhysicsWorld::TopmostColliderAt(glm::vec2 worldPoint, QueryTriggers triggers) {
    const std::vector<Collider*> found = OverlapPoint(worldPoint, triggers);
    return found.empty() ? nullptr : found.front();
}

std::optional<RaycastHit2D> PhysicsWorld::Linecast(glm::vec2 from, glm::vec2 to, QueryTriggers triggers) {
    const float length = glm::distance(from, to);
    // A segment of no length, or one with NaN in it, hits nothing.
    if (!(length > 0)) return std::nullopt;
    AttachPending();
    struct Cast {
        bool withTriggers;
        std::optional<RaycastHit2D> hit;
        float fraction = 1;
        static float Found(b2ShapeId shape, b2Vec2 point, b2Vec2 normal, float fraction, void* context) {
            auto& cast = *static_cast<Cast*>(context);
            // In Box2D's ray callback -1 skips the shape, while returning the fraction shortens
            // the ray to that point. Hits may arrive in any order, yet the last one kept is the
            // nearest.
            if (!cast.withTriggers && b2Shape_IsSensor(shape)) return -1;  // not this one; go on
            cast.hit = RaycastHit2D{&ColliderOf(shape), ToGlm(point), ToGlm(normal), 0};
            cast.fraction = fraction;
            return fraction;  // only nearer ones from now on
        }
    } cast{triggers == QueryTriggers::Include, std::nullopt};
    b2World_CastRay(world_, ToB2(from), ToB2(to - from), b2DefaultQueryFilter(), &Cast::Found, &cast);
    // The fraction runs along the segment: 0.25 of a length of 10 is a distance of 2.5.
    if (cast.hit) cast.hit->distance = cast.fraction * length;
    return cast.hit;
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, QueryTriggers triggers) {
    const float length = glm::length(direction);
    if (!(length > 0) || !(distance > 0)) return std::nullopt;
    // The direction need not be of unit length: (3, 4) with distance 10 is scaled by 10 / 5 = 2,
    // so the segment ends at the origin plus (6, 8).
    return Linecast(origin, origin + direction * (distance / length), triggers);
}

}  // namespace engine
