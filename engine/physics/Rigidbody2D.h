#pragma once
// A physics body: the object's transform follows it (x, y and the rotation about z), and the
// colliders on the object and its children move with it.
//
// Velocity, forces and the body type can be set at any time, also before the body exists (right
// after Instantiate of an inactive copy, say): they apply when it enters the world.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace engine {

class PhysicsBody;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
GF_ENUM_NAMES(RigidbodyType2D, Dynamic, Kinematic, Static)

// Every dynamic body is kept from passing through static and kinematic ones, however fast (see
// PhysicsWorld). Continuous also keeps it from passing through dynamic bodies, and them through it:
// use it on the few small dynamic pieces balls must never pass, such as rope pieces. Balls do not
// need it, and may pass through each other when fast.
enum class CollisionDetection2D { Discrete, Continuous };
GF_ENUM_NAMES(CollisionDetection2D, Discrete, Continuous)

class Rigidbody2D : public Component {
    GF_TYPE(Rigidbody2D, Component)
public:
    static void DeclareFields(Fields<Rigidbody2D>& f) {
        f("bodyType", &Rigidbody2D::bodyType)("mass", &Rigidbody2D::mass)("gravityScale", &Rigidbody2D::gravityScale)
         ("linearDamping", &Rigidbody2D::linearDamping)("angularDamping", &Rigidbody2D::angularDamping)
         ("fixedRotation", &Rigidbody2D::fixedRotation)("collisionDetection", &Rigidbody2D::collisionDetection)
         ("maxSpeed", &Rigidbody2D::maxSpeed);
    }

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    // Kilograms; 0 leaves the mass to the colliders' densities and areas.
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    CollisionDetection2D collisionDetection = CollisionDetection2D::Discrete;
    // World units per second; 0 takes the world's top speed (PhysicsWorld::MaxSpeed).
    float maxSpeed = 0.0f;

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    // Kinematic: moved only by its velocity and its transform. false makes the body dynamic.
    void SetKinematic(bool kinematic);
    void SetBodyType(RigidbodyType2D type);

    // At the centre of mass; ignored on kinematic and static bodies.
    void AddForce(glm::vec2 force);      // newtons, for the next step
    void AddImpulse(glm::vec2 impulse);  // N·s, changes the velocity at once

    // Pose of the body (the transform shows the same after each step).
    glm::vec2 Position() const;
    float Rotation() const;  // degrees
    float Mass() const;
    bool IsAwake() const;
    bool IsInWorld() const { return body_ != nullptr; }

    // Pushes changed fields (type, mass, damping, gravity scale, ...) to the body at run time.
    void ApplyFields();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    PhysicsBody* body_ = nullptr;
    // Held while the body is not in the world.
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;
    glm::vec2 pendingForce_{0.0f};
    glm::vec2 pendingImpulse_{0.0f};
};

}  // namespace engine
