#pragma once
// One Box2D body and the scene object it moves with: a Rigidbody2D's body, or the static body of
// a collider that has none. Keeps transform and body in step before and after each world step.
#include "engine/physics/ShapeFrame.h"

#include <box2d/id.h>
#include <box2d/types.h>
#include <box2d/math_functions.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Collider;
class Rigidbody2D;
class Transform;

class PhysicsBody {
public:
    // A body of `rigidbody`'s kind, or a static body when `rigidbody` is nullptr.
    PhysicsBody(b2WorldId world, Transform& transform, Rigidbody2D* rigidbody);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2BodyId Body() const { return body_; }
    Transform& GetTransform() const { return transform_; }
    Rigidbody2D* Owner() const { return rigidbody_; }
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    // Whether a shape of the body is a Box2D sensor (a trigger's): only those bodies are searched
    // for the world's trigger shapes after a step.
    bool HasSensorShapes() const { return hasSensorShapes_; }
    // Kept from passing through dynamic bodies, and they through it (a rope piece).
    bool IsContinuous() const;

    void Attach(Collider& collider);
    // The collider's shapes go silently (a removed ball leaves nothing).
    void Detach(Collider& collider);
    // Pushes the Rigidbody2D's fields (mass, damping, gravity scale, ...) to the body.
    void ApplyFields();
    // Switches to the Rigidbody2D's body type.
    void ApplyType();
    // After colliders come or go, or shapes change: mass from the shapes or the set mass.
    void UpdateMass();

    // Before a step: follows a transform that game code moved, rebuilds shapes whose scale or
    // placement changed, and caps the speed. With `keepStart` (the world has moving walls) the
    // pose the step starts from is kept for StopAtWalls.
    void PushTransform(float maxSpeed, bool keepStart);
    // After a step: a dynamic body whose shape's middle went past a solid surface of a kinematic
    // body, or of a dynamic one when either is Continuous, is put back at that surface. Box2D's own
    // sweeps keep dynamic bodies out of static ones, but not out of these.
    void StopAtWalls(const std::vector<const PhysicsBody*>& movingWalls);
    // Kinematic, or dynamic and Continuous: what the other bodies are kept from passing through.
    bool IsMovingWall() const;
    // After a step: Box2D reports the pose of a body that moved in it (asleep ones stay put).
    void MovedTo(const b2Transform& pose);
    // After a step: the transform of a body that moved takes its pose.
    void PullTransform();
    void RebuildShapes(Collider& collider);
    // Wakes the bodies touching this one (a moved or removed floor must not leave balls hanging).
    void WakeTouching();

    size_t slot = 0;  // index in the world's list

private:
    ShapeFrame FrameOf(const Collider& collider) const;
    void BuildShapes(Collider& collider, const ShapeFrame& frame);
    // Box2D 3 gives two circles with the very same centre no direction to part in (a zero normal),
    // so copies of a ball made where it stood (a multiplying gate) would stay one ball for ever. A
    // dynamic body entering the world on another's exact origin moves a slop to the right (where
    // Box2D 2.4 pushed the later one), and on until the spot is its own.
    void PartFromCoincidentBodies();
    void DestroyShapes(Collider& collider);
    // After colliders or shapes change: what each step would otherwise find by visiting every
    // collider of every ball (whether all lie on the body's own object, whether any is a sensor).
    void SurveyColliders();
    glm::vec2 TransformPosition() const;
    float TransformAngle() const;

    // What every step reads and writes for each ball comes first, to share as few cache lines as can be.
    Transform& transform_;
    Rigidbody2D* rigidbody_;
    b2BodyId body_ = b2_nullBodyId;
    b2BodyType type_ = b2_staticBody;  // as last given to Box2D (asked for several times per step)
    bool moved_ = false;
    bool collidersOnOwnObject_ = true;
    bool hasSensorShapes_ = false;
    uint32_t syncedMoves_ = 0;  // the transform's MoveCount then (reads of an unmoved one are skipped)
    // The transform's pose when body and transform last agreed.
    float syncedZ_ = 0.0f;
    glm::vec2 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    b2Transform stepEnd_;    // the body's pose as the step ended, when it moved
    b2Transform stepStart_;  // and as it began

    b2WorldId world_;
    std::vector<Collider*> colliders_;
    std::vector<ShapeFrame> frames_;  // the frame each collider's shapes were built in
    // The point of each shape whose path StopAtWalls follows, in the body's frame, and how far it
    // may move in a step unlooked; kept from the shapes' last build.
    struct SweptShape {
        const Collider* collider;
        b2Vec2 point;
        float reach;
    };
    std::vector<SweptShape> swept_;
};

}  // namespace engine
