/*
 * Owns a named object's transform and components, and finds components on it, below it or above
 * it. Components are held by unique_ptr in the order they were added, and the searches return raw
 * pointers that stay owned by their object. They match with dynamic_cast, so asking for a base
 * class also finds derived ones, and they skip components that are no longer alive but still in
 * the list.
 */
#pragma once
// A scene object: name, tag, active flag, transform and components.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Adds a component; on an active object of a running scene it wakes at once.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        // Attach may already run the component's hooks, so they can run before the caller has the
        // pointer.
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(const TypeInfo& type);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // A readable id for traces and messages: the path of names from the top of the hierarchy.
    std::string Path() const;

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged() {}
    void RefreshActivation();

    Scene& scene_;
    std::string name_;
    Transform transform_;
    std::string tag_;
    bool activeSelf_ = true;
    int32_t sceneSlot_ = -1;
    // Declared last and so destroyed first, while the transform and name still exist.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// Depth first, the object itself before its children. Unless includeInactive is set, an inactive
// object ends the search of its whole branch; a disabled component still counts.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.Children())
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

// Starts at the object itself and, unlike the search downwards, takes no notice of active state.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
}

// Defined here because Component.h only declares GameObject; code that calls it must include this
// header. The component must already be attached.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
