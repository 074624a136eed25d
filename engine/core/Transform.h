#pragma once
// Position, rotation and scale of a scene object within its parent; the object hierarchy.
//
// The local-to-world matrix is kept until the pose of the object or of one of its parents changes:
// thousands of balls under one parent each ask for their world position several times a step.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner_; }
    std::weak_ptr<const void> LifeToken() const;

    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const { return children_; }
    // Keeps the world pose by default, as a designer dragging an object in the hierarchy expects.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    Transform* Find(std::string_view path) const;  // "Child/Grandchild"

    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Moved();
    }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = r;
        Moved();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Moved();
    }

    // Inline: every renderer and body reads these each frame, and the kept matrices are nearly always fresh.
    const glm::mat4& LocalToWorld() const { return worldStale_ ? RefreshWorld() : localToWorld_; }
    glm::vec3 Position() const {
        return parent_ ? glm::vec3(parent_->LocalToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
    }
    glm::quat Rotation() const { return parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_; }
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    // Both at once, as a physics body's pose is written back after each step: one move.
    void SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);
    // Rotation about z in degrees, the only one the 2D game uses.
    float EulerZ() const;
    // Changes whenever the world pose or scale may have changed since Position() was last read (a
    // move of this object or of one above it): a cheap "has it moved" for code that keeps a copy.
    uint32_t MoveCount() const { return moves_; }

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    // The kept world matrices of this object and everything below it are out of date. A stale
    // object's children are always stale too, so the walk stops at the first stale one.
    void Moved();
    const glm::mat4& RefreshWorld() const;
    const glm::mat4& WorldToLocal() const { return inverseStale_ ? RefreshInverse() : worldToLocal_; }
    // Kept with the inverse matrix: children placed in the world (balls after each step) each
    // turn by it.
    const glm::quat& InverseWorldRotation() const {
        WorldToLocal();
        return inverseWorldRotation_;
    }
    const glm::mat4& RefreshInverse() const;
    // Kept with the world matrix: the children's world rotations each start from it.
    const glm::quat& WorldRotation() const {
        LocalToWorld();
        return worldRotation_;
    }

    // What a ball's pose written after every step touches comes first.
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t moves_ = 0;
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::quat inverseWorldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
