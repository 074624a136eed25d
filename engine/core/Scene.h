#pragma once
// The objects of a loaded scene, their lifecycle, and the per-frame hook calls.
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    // A live scene runs hooks; a scene that is not live only holds objects (a template's).
    explicit Scene(std::string name, bool live = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game is running; objects without an explicit scene go here.
    static Scene* Active();
    static void SetActive(Scene* scene);

    const std::string& Name() const { return name_; }
    bool IsLive() const { return live_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    std::vector<GameObject*> RootObjects() const;
    // "Root/Child/Grandchild".
    GameObject* Find(std::string_view path) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    size_t ObjectCount() const;

    // Destroy takes effect at the end of the frame; DestroyImmediate at once.
    void Destroy(Object& object);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    // Hooks are held back while a file loads or a template is cloned, so that they only run once
    // every field and reference is in place. Resume wakes the given roots.
    void HoldActivation() { ++activationHold_; }
    void ResumeActivation(const std::vector<GameObject*>& roots);

    // Frame phases, called by the runtime.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

    // Brings a component's hook state in line with its flags (enable, activate, wake).
    void Refresh(Component& component);
    void RefreshTree(GameObject& object);

private:
    struct HookList {
        std::vector<Component*> items;
        size_t holes = 0;
    };

    void Register(Component& component);
    void Unregister(Component& component);
    void TearDown(Component& component);
    void DestroyTree(GameObject& object);

    std::string name_;
    bool live_;
    int activationHold_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t objectHoles_ = 0;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<GameObject*> objectsWithDeadComponents_;
    std::vector<std::pair<std::weak_ptr<const void>, Object*>> destroyQueue_;
    std::vector<Ref<Component>> pendingStart_;
    HookList hooks_[Component::kHookLists];
};

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& object : objects_) {
        if (!object || !object->IsAlive() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        for (T* found : object->GetComponents<T>()) out.push_back(found);
    }
    return out;
}

// Conveniences over the active scene.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Scene* scene = Scene::Active();
    return scene ? scene->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

}  // namespace engine
