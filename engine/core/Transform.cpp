/*
 * Keeps the world matrix, its inverse and their rotations cached, with the local pose as the
 * source. A change marks the caches stale down the hierarchy through Moved, and the next read
 * rebuilds what it needs, parents first. Setters that take a world pose convert it to a local one
 * through the parent's inverse.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/PortableMath.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cassert>

namespace engine {

std::weak_ptr<const void> Transform::LifeToken() const { return owner_.LifeToken(); }

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Moved();
}

void Transform::Moved() {
    // Below a stale object the walk stops: its children's counts changed with the move that made
    // it stale, as reading a child's world pose refreshes every object above the child.
    ++moves_;
    if (worldStale_) return;
    // The inverse is built from the world matrix, so it must go stale whenever that does.
    worldStale_ = inverseStale_ = true;
    for (Transform* child : children_) child->Moved();
}

// An object counts as its own child here, which SetParent's assert relies on to refuse an object
// as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    assert((!parent || !parent->IsChildOf(*this)) && "an object cannot become a child of its own child");
    assert((!parent || &parent->GetGameObject().GetScene() == &owner_.GetScene()) && "parent and child are in one scene");
    // Read before detaching, while the old parent still counts. Scale is not carried over: the
    // local scale stays, so the world size can change.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const bool wasActive = owner_.ActiveInHierarchy();
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        Moved();
    }
    owner_.OnParentChanged();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    // Comes last, so whatever the refresh sets off finds the object at its final pose.
    if (wasActive != owner_.ActiveInHierarchy()) owner_.RefreshActivation();
}

// An empty path gives this object. Each level settles for the first child of that name and never
// tries a later namesake.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->owner_.Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

const glm::mat4& Transform::RefreshWorld() const {
    // Translate * rotate * scale, written out: the rotation's columns scaled, the position last.
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = glm::vec4(localPosition_, 1.0f);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    // The parent's rotation can be read directly because LocalToWorld, one line up, has just
    // refreshed it.
    worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
    worldStale_ = false;
    return localToWorld_;
}

const glm::mat4& Transform::RefreshInverse() const {
    worldToLocal_ = glm::inverse(LocalToWorld());
    inverseWorldRotation_ = glm::inverse(worldRotation_);
    inverseStale_ = false;
    return worldToLocal_;
}

// Multiplies axis by axis and leaves rotations out.
glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

// Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(world, 1.0f)) : world;
    Moved();
}

// Under a parent turned 30 degrees about z, a world turn of 90 is stored as 60.
void Transform::SetRotation(const glm::quat& world) {
    localRotation_ = parent_ ? parent_->InverseWorldRotation() * world : world;
    Moved();
}

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation) {
    if (parent_) {
        localPosition_ = glm::vec3(parent_->WorldToLocal() * glm::vec4(world, 1.0f));
        localRotation_ = parent_->InverseWorldRotation() * rotation;
    } else {
        localPosition_ = world;
        localRotation_ = rotation;
    }
    Moved();
}

// The result lies between -180 and 180, so a turn of 270 degrees reads as -90.
float Transform::EulerZ() const {
    const glm::quat q = Rotation();
    return glm::degrees(PortableMath::Atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)));
}

}  // namespace engine
