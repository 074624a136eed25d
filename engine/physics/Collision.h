#pragma once
// What a component learns about a contact that has just begun between two solid colliders.
#include <glm/vec2.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody2D;

struct Collision {
    Collider& collider;      // the other party's collider
    Collider& ownCollider;   // the receiving side's collider
    // Magnitude of the impulse that resolved the new contact in its first step (N·s; mass × change
    // of speed). A hard impact of a 1 kg ball at 3 units/s gives about 3.
    float impulse = 0;
    glm::vec2 relativeVelocity{0.0f};  // other's velocity minus own, world units per second
    glm::vec2 point{0.0f};             // a world point of the contact
    glm::vec2 normal{0.0f};            // unit normal from the own collider towards the other

    GameObject& GetGameObject() const;  // the other party's object
    Rigidbody2D* GetRigidbody() const;  // the other party's body, nullptr for a static collider
};

}  // namespace engine
