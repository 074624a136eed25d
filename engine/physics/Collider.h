#pragma once
// Base of the 2D colliders. A collider's shapes belong to the Rigidbody2D on its object or the
// nearest parent that has one; without one it is static and follows its own transform (moving a
// static collider by its transform is fine, e.g. a trigger that steps down with the view).
// The transform's scale applies to the shapes.
//
// Game code tells the other party of a callback by its object: other.GetGameObject().CompareTag("Ball").
#include "engine/core/Component.h"

#include <box2d/id.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsBody;
class Rigidbody2D;
class ShapeBuilder;

class Collider : public Component {
    GF_TYPE(Collider, Component)
public:
    static void DeclareFields(Fields<Collider>& f) {
        f("isTrigger", &Collider::isTrigger)("friction", &Collider::friction)
         ("restitution", &Collider::restitution)("density", &Collider::density)("pickable", &Collider::pickable);
    }

    // A trigger reports enter and leave and does not push anything.
    bool isTrigger = false;
    // A trigger the pointer presses and enters as it does a solid collider: a touch area larger
    // than what balls bump into (a rope piece is cut anywhere it is drawn, yet balls roll under its
    // lower end). Solid colliders are always pickable.
    bool pickable = false;
    float friction = 0.4f;
    float restitution = 0.0f;  // 0 = no bounce, 1 = full bounce
    float density = 1.0f;      // used when the body's mass is left to the shapes

    // The body the shapes move with; nullptr when the collider is static.
    Rigidbody2D* AttachedRigidbody() const;
    // True while the collider has shapes in the world (enabled, active, with a valid shape).
    bool IsInWorld() const { return !shapes_.empty(); }
    bool OverlapPoint(glm::vec2 worldPoint) const;

    // Rebuilds the shapes after game code changed fields (size, radius, isTrigger, ...) at run time.
    // Balls already inside a rebuilt trigger are not reported again, nor as leaving.
    void ApplyFields();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shapes in the collider's own space; the builder applies transform and scale.
    virtual void BuildShapes(ShapeBuilder& builder) const = 0;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    friend class ShapeBuilder;
    friend class ContactRecorder;

    PhysicsBody* body_ = nullptr;
    std::vector<b2ShapeId> shapes_;  // its own shapes and its chains' segments
    std::vector<b2ChainId> chains_;
    uint64_t serial_ = 0;  // order of entry into the world; later ones lie on top at equal depth
    bool attachPending_ = false;
};

}  // namespace engine
