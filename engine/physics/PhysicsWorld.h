#pragma once
// The 2D physics of the running scene, on Box2D 3: steps in each fixed step of the frame, moves
// transforms with their bodies, and after the step tells the components of the objects involved
// about triggers entered and left and solid contacts begun. Nothing is called inside Box2D's step,
// so callbacks may create, destroy, enable and disable physics objects freely. One world at a time.
//
//   runtime.AddSystem<engine::PhysicsWorld>();
//
// Callbacks go to the enabled components of the collider's object (and of its Rigidbody2D's
// object, when that is a parent). A pending callback is dropped when either collider has left the
// world (destroyed, disabled or deactivated) by the time it would be delivered.
//
// Leaving: a trigger reports a leave only when the two shapes move apart. A ball destroyed,
// deactivated or disabled inside a trigger never "leaves" it; gates that act on a ball leaving
// (adding, multiplying) must not act on a ball another gate has just removed.
//
// Tunnelling: balls are small and fast, and there are thousands of them. A course keeps these rules:
// - Walls, ramps, edge chains, the lid and the cup: any thickness. Box2D sweeps fast dynamic bodies
//   against static ones. Against kinematic bodies (which it does not sweep against), after each
//   step a dynamic body whose shape's middle (a ball's centre) went through a solid surface is put
//   back at that surface, and the next step meets the wall as usual. A piece moved by its
//   transform jumps and is not followed.
// - Triggers are not swept: a ball is seen only where it stands at the end of a step. The world caps
//   the speed of dynamic bodies (MaxSpeed) so that no ball moves further in one step than a trigger
//   of MinTriggerThickness(r) plus its own diameter: keep gates and bands at least that thick across
//   the balls' path (about 0.26 for balls of radius 0.15 with the defaults: 25 units/s at 50 Hz, and
//   what Box2D's soft contacts add when they push overlapping balls apart). A
//   Rigidbody2D whose own maxSpeed is above the world's needs thicker triggers.
// - Fast balls may pass through each other; that is not a fault. Dynamic pieces balls must never
//   pass (rope pieces) set their Rigidbody2D's collisionDetection to Continuous.
#include "engine/core/Runtime.h"
#include "engine/physics/RaycastHit2D.h"

#include <box2d/id.h>
#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class ContactRecorder;
class HingeJoint2D;
class PhysicsBody;
class Rigidbody2D;

enum class QueryTriggers { Include, Ignore };

class PhysicsWorld : public System {
public:
    static constexpr float kDefaultMaxSpeed = 25.0f;

    explicit PhysicsWorld(glm::vec2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running runtime; nullptr when none was added.
    static PhysicsWorld* Current();

    glm::vec2 Gravity() const;
    void SetGravity(glm::vec2 gravity);
    // Top speed of dynamic bodies in world units per second (a Rigidbody2D's maxSpeed overrides
    // it); 0 turns the cap off.
    float MaxSpeed() const { return maxSpeed_; }
    void SetMaxSpeed(float speed) { maxSpeed_ = speed; }
    // How thick a trigger must be across a ball's path so that a ball of `radius` at top speed
    // cannot cross it between two steps of the fixed step; infinite when the speed is not capped.
    float MinTriggerThickness(float radius) const;
    // Box2D's sub-steps per step (4 by default): more make stacks stiffer and cost as much again.
    void SetSubSteps(int subSteps);

    // Colliders whose shapes contain the point, topmost first: lower z is nearer the camera; at
    // equal z the one that entered the world later lies on top.
    std::vector<Collider*> OverlapPoint(glm::vec2 worldPoint, QueryTriggers triggers = QueryTriggers::Include);
    // What a pointer at the point presses: the topmost collider there, triggers ignored unless asked
    // (a gate's volume must not swallow a press on the rope piece inside it).
    Collider* TopmostColliderAt(glm::vec2 worldPoint, QueryTriggers triggers = QueryTriggers::Ignore);
    // The first collider along the segment from `from` to `to`.
    std::optional<RaycastHit2D> Linecast(glm::vec2 from, glm::vec2 to, QueryTriggers triggers = QueryTriggers::Ignore);
    std::optional<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                        QueryTriggers triggers = QueryTriggers::Ignore);

    // One step of `dt` seconds and its callbacks; the FixedStep phase calls it with the fixed step.
    void Step(float dt);

    void OnPhase(FramePhase phase) override;

    // Counts, for tools and benchmarks.
    int BodyCount() const { return static_cast<int>(bodies_.size()); }
    int ContactCount() const;

private:
    friend class Collider;
    friend class Rigidbody2D;
    friend class HingeJoint2D;
    friend class PhysicsBody;

    // The world for a component entering or leaving it; warns once when there is none.
    static PhysicsWorld* For(const Component& component);

    // Called by the components as they enter and leave the world.
    void AddBody(Rigidbody2D& rigidbody);
    void RemoveBody(Rigidbody2D& rigidbody);
    void AttachLater(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void AddJoint(HingeJoint2D& joint);
    void RemoveJoint(HingeJoint2D& joint);
    void ForgetJoint(HingeJoint2D& joint);
    b2WorldId Box2D() const { return world_; }

    void AttachPending();
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    PhysicsBody& StaticBodyFor(Collider& collider);
    void DestroyBody(PhysicsBody& body);
    void FormPendingJoints();
    enum class Forming { Formed, Waiting, Never };
    Forming TryForm(HingeJoint2D& joint);
    // The trigger shapes in the world now, into triggerShapes_.
    void FindTriggerShapes();
    void Deliver();

    b2WorldId world_;
    std::unique_ptr<ContactRecorder> contacts_;
    b2BodyId ground_;  // the fixed point of hinges to the world
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<Collider*> pendingAttach_;
    std::vector<HingeJoint2D*> pendingJoints_;
    std::vector<const PhysicsBody*> movingWalls_;  // this step's kinematic and Continuous bodies
    std::vector<b2ShapeId> triggerShapes_;  // kept between steps, as its buffer is
    uint64_t nextSerial_ = 1;
    float maxSpeed_ = kDefaultMaxSpeed;
    int subSteps_ = 4;
};

}  // namespace engine
