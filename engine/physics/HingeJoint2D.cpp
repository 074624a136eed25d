/*
 * Passes the hinge to the physics world when enabled and withdraws it when disabled; the world
 * creates and destroys the Box2D joint behind joint_.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_revolute_joint.h>

#include <glm/trigonometric.hpp>

namespace engine {

void HingeJoint2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(*this)) world->AddJoint(*this);
}

void HingeJoint2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveJoint(*this);
}

float HingeJoint2D::JointAngle() const { return joint_ ? glm::degrees(joint_->GetJointAngle()) : 0.0f; }

}  // namespace engine
