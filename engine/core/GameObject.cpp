/*
 * Keeps an object's active state and components in step with its scene. SetActive and Attach
 * change the object first and then ask the scene to refresh, so the scene works from the new
 * state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <cassert>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (!t->GetGameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent the flag changes but the effective state does not, so the scene is
    // left alone; the flag counts once the parent becomes active.
    if (wasActive != ActiveInHierarchy()) RefreshActivation();
}

void GameObject::RefreshActivation() { scene_.RefreshTree(*this); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    assert(IsAlive() && "no component can be added to a destroyed object");
    component->gameObject_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    scene_.Refresh(added);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    assert(type.Factory() && "an abstract component class cannot be added");
    std::unique_ptr<Object> made = type.Factory()();
    auto* component = dynamic_cast<Component*>(made.get());
    assert(component && "AddComponent of a type that is not a component");
    // Ownership passes from the Object pointer to a Component pointer; without the release both
    // would delete it.
    made.release();
    Attach(std::unique_ptr<Component>(component));
    return component;
}

std::string GameObject::Path() const {
    std::string path = Name();
    for (const Transform* t = transform_.Parent(); t; t = t->Parent()) path = t->GetGameObject().Name() + "/" + path;
    return path;
}

}  // namespace engine
