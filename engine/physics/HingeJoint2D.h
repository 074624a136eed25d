#pragma once
// A hinge (Box2D revolute joint) between the Rigidbody2D on this object and `connectedBody`, or
// a fixed point of the world when none is set. Destroying or disabling the component breaks the
// joint (cutting a rope); enabling it again joins the bodies where they are then.
//
// The joint forms as soon as both bodies are in the world (at the latest before the next step),
// so the order in which a rope's pieces wake does not matter.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/id.h>
#include <glm/vec2.hpp>

namespace engine {

class HingeJoint2D : public Component {
    GF_TYPE(HingeJoint2D, Component)
public:
    static void DeclareFields(Fields<HingeJoint2D>& f) {
        f("connectedBody", &HingeJoint2D::connectedBody)("anchor", &HingeJoint2D::anchor)
         ("connectedAnchor", &HingeJoint2D::connectedAnchor)
         ("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigureConnectedAnchor)
         ("enableCollision", &HingeJoint2D::enableCollision)("useLimits", &HingeJoint2D::useLimits)
         ("lowerAngle", &HingeJoint2D::lowerAngle)("upperAngle", &HingeJoint2D::upperAngle)
         ("useMotor", &HingeJoint2D::useMotor)("motorSpeed", &HingeJoint2D::motorSpeed)
         ("maxMotorTorque", &HingeJoint2D::maxMotorTorque);
    }

    Ref<Rigidbody2D> connectedBody;  // empty: hinged to the world
    glm::vec2 anchor{0.0f};           // in this object's local space
    // In the connected body's local space (in the world without one). With auto-configuration it
    // is worked out when the joint forms, so that both anchors meet where `anchor` is then.
    glm::vec2 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;  // whether the two joined bodies still collide with each other
    bool useLimits = false;
    float lowerAngle = 0.0f;  // degrees, relative to the angle when the joint formed
    float upperAngle = 0.0f;
    bool useMotor = false;
    float motorSpeed = 0.0f;  // degrees per second
    float maxMotorTorque = 10000.0f;

    bool IsConnected() const { return B2_IS_NON_NULL(joint_); }
    float JointAngle() const;  // degrees; 0 when not connected

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    b2JointId joint_ = b2_nullJointId;
    // Once joined to a body, a joint whose body is gone stays broken rather than hinging to the world.
    bool connectsToBody_ = false;
};

}  // namespace engine
