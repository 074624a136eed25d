/*
 * Copies an object tree into a scene in two passes. CloneObjects builds the objects and components
 * and records in the CloneContext which copy stands for which original; CloneInto then copies the
 * fields with that record at hand. The Instantiate overloads do this between HoldActivation and
 * ResumeActivation, so that copies do not wake with unfilled fields, and they use the active
 * scene, which must exist.
 */
#include "engine/core/Template.h"

#include <cassert>

namespace engine {
namespace {

GameObject* CloneObjects(Scene& scene, const GameObject& original, Transform* parent, CloneContext& context,
                         std::vector<std::pair<const Component*, Component*>>& components) {
    GameObject* copy = scene.CreateGameObject(original.Name(), parent);
    context.Map(&original, copy);
    copy->SetTag(original.Tag());
    copy->SetActive(original.ActiveSelf());
    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (const auto& component : original.Components()) {
        // A dead component gets no copy and no entry in the context.
        if (!component->IsAlive()) continue;
        Component* made = copy->AddComponent(component->GetType());
        made->SetEnabled(component->Enabled());
        context.Map(component.get(), made);
        // Kept with its original for the field pass, since its fields may point at objects further
        // down the tree that do not exist yet.
        components.emplace_back(component.get(), made);
    }
    for (const Transform* child : from.Children()) CloneObjects(scene, child->GetGameObject(), &to, context, components);
    return copy;
}

}  // namespace

GameObject* CloneInto(Scene& scene, const GameObject& original, Transform* parent, CloneContext& context) {
    std::vector<std::pair<const Component*, Component*>> components;
    GameObject* root = CloneObjects(scene, original, parent, context, components);
    // Fields after every object exists, so that references inside the copy can be remapped.
    for (auto& [from, to] : components) CloneFields(from->GetType(), from, to, context);
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Scene* scene = Scene::Active();
    assert(scene && "Instantiate needs an active scene");
    scene->HoldActivation();
    CloneContext context;
    GameObject* copy = CloneInto(*scene, original, parent, context);
    scene->ResumeActivation({copy});
    return copy;
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    Scene* scene = Scene::Active();
    assert(scene && "Instantiate needs an active scene");
    scene->HoldActivation();
    CloneContext context;
    GameObject* copy = CloneInto(*scene, original, parent, context);
    // Placed before activation resumes, so waking components already see the final position and
    // rotation, which replace those copied from the original.
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    scene->ResumeActivation({copy});
    return copy;
}

// The template's root is cloned like any other object; the template is only read.
GameObject* Instantiate(const Template& original, Transform* parent) { return Instantiate(original.Root(), parent); }

GameObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return Instantiate(original.Root(), position, rotation, parent);
}

}  // namespace engine
