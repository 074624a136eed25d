/*
 * Hands the hinge to the physics world on enable and withdraws it on disable.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <glm/trigonometric.hpp>

namespace engine {

void HingeJoint2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(*this)) world->AddJoint(*this);
}

void HingeJoint2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveJoint(*this);
}

// Box2D measures in radians and must not be asked about a null joint id.
float HingeJoint2D::JointAngle() const { return IsConnected() ? glm::degrees(b2RevoluteJoint_GetAngle(joint_)) : 0.0f; }

}  // namespace engine
