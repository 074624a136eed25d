/*
 * Owns the game objects and takes their components through their lifecycle. Refresh brings a
 * component in line with its active and enabled state; RunStart calls Start and enters it in the
 * hook lists that the update passes walk. Destroying an object runs its hooks at once but keeps
 * its memory in a graveyard. Its slots become null instead of being erased, so loops and indices
 * in use stay valid. FlushDestroyed, at the end of a frame, works off queued destruction, frees
 * the memory, closes the gaps and renumbers the stored slots.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Scene* activeScene = nullptr;
// The order is that of hooks_: RunUpdate reads list 0, RunLateUpdate list 1 and RunFixedUpdate
// list 2.
constexpr uint32_t kHookBits[] = {HookUpdate, HookLateUpdate, HookFixedUpdate};
}  // namespace

Scene* Scene::Active() { return activeScene; }
void Scene::SetActive(Scene* scene) { activeScene = scene; }

Scene::Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}

Scene::~Scene() {
    // Unloading: every object goes through its destruction hooks, top-level objects in order.
    for (GameObject* root : RootObjects()) DestroyImmediate(*root);
    if (activeScene == this) activeScene = nullptr;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // The object remembers its index so that DestroyTree can take it out without a search.
    raw->sceneSlot_ = static_cast<int32_t>(objects_.size());
    objects_.push_back(std::move(object));
    if (parent) raw->GetTransform().SetParent(parent, false);
    return raw;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (object && object->IsAlive() && !object->GetTransform().Parent()) roots.push_back(object.get());
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // For "A/B/C" the root name is "A" and "B/C" is looked up below it. Without a slash the whole
    // path is the root name. If several roots share the name, the next is tried when the rest
    // isn't found.
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : RootObjects()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetGameObject();
    }
    return nullptr;
}

size_t Scene::ObjectCount() const { return objects_.size() - objectHoles_; }

// ---- lifecycle ----

void Scene::Refresh(Component& c) {
    // During a hold nothing happens here; ResumeActivation makes up for it by refreshing the trees
    // it is given.
    if (!live_ || activationHold_ > 0 || !c.IsAlive()) return;
    GameObject& object = c.GetGameObject();
    if (!object.ActiveInHierarchy()) {
        if (c.onEnableCalled_) {
            // The flag changes before the hook runs, so a Refresh from within OnDisable does not
            // call it a second time. The same order is used for the other hooks.
            c.onEnableCalled_ = false;
            Unregister(c);
            c.CallHook("OnDisable", [&] { c.OnDisable(); });
        }
        return;
    }
    if (!c.awoken_) {
        // Awake depends on the object being active, not on the component being enabled, and runs
        // once.
        c.awoken_ = true;
        c.CallHook("Awake", [&] { c.Awake(); });
        // Awake may have destroyed the component or deactivated its object, and then OnEnable must
        // not follow.
        if (!c.IsAlive() || !object.ActiveInHierarchy()) return;
    }
    if (c.enabled_ && !c.onEnableCalled_) {
        c.onEnableCalled_ = true;
        c.CallHook("OnEnable", [&] { c.OnEnable(); });
        // If OnEnable disabled the component again, a nested Refresh has already called OnDisable
        // and cleared the flag.
        if (!c.IsAlive() || !c.onEnableCalled_) return;
        // A component that has started goes straight back into the hook lists; a new one must pass
        // through RunStart first.
        if (c.started_)
            Register(c);
        else if (!c.startQueued_) {
            // Keeps a component that is switched off and on before its Start from being queued
            // twice.
            c.startQueued_ = true;
            pendingStart_.emplace_back(&c);
        }
    } else if (!c.enabled_ && c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        Unregister(c);
        c.CallHook("OnDisable", [&] { c.OnDisable(); });
    }
}

void Scene::RefreshTree(GameObject& object) {
    if (!object.IsAlive()) return;
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
    const auto children = object.GetTransform().Children();
    for (Transform* child : children) RefreshTree(child->GetGameObject());
}

void Scene::ResumeActivation(const std::vector<GameObject*>& roots) {
    assert(activationHold_ > 0 && "ResumeActivation follows a HoldActivation");
    // Holds nest: with two open, the first release refreshes nothing and the second refreshes the
    // roots passed to it.
    if (--activationHold_ > 0) return;
    for (GameObject* root : roots) RefreshTree(*root);
}

void Scene::Register(Component& c) {
    const uint32_t hooks = c.GetType().Hooks();
    for (int i = 0; i < Component::kHookLists; ++i) {
        // A slot of 0 or more means the component is already in that list, so registering again
        // adds no duplicate.
        if (!(hooks & kHookBits[i]) || c.hookSlots_[i] >= 0) continue;
        c.hookSlots_[i] = static_cast<int32_t>(hooks_[i].items.size());
        hooks_[i].items.push_back(&c);
    }
}

void Scene::Unregister(Component& c) {
    for (int i = 0; i < Component::kHookLists; ++i) {
        if (c.hookSlots_[i] < 0) continue;
        // A null keeps the later items at their indices, on which both a running pass and their
        // own hookSlots_ depend.
        hooks_[i].items[c.hookSlots_[i]] = nullptr;
        ++hooks_[i].holes;
        c.hookSlots_[i] = -1;
    }
}

// ---- destruction ----

void Scene::Destroy(Object& object) { destroyQueue_.emplace_back(object.LifeToken(), &object); }

void Scene::TearDown(Component& c) {
    if (!c.IsAlive()) return;
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        Unregister(c);
        c.CallHook("OnDisable", [&] { c.OnDisable(); });
    }
    // A component that was not awoken gets no OnDestroy.
    if (c.awoken_) c.CallHook("OnDestroy", [&] { c.OnDestroy(); });
    // A hook above may have registered the component again through Refresh. Where it has no slot,
    // this does nothing.
    Unregister(c);
    // Routines and delayed calls are matched by the component's address, so they are stopped
    // before that address can be reused.
    RoutineScheduler::Current().StopAll(c);
    DelayedCallQueue::Current().Cancel(c, {});
    c.MarkDestroyed();
}

void Scene::DestroyImmediate(Component& c) {
    if (!c.IsAlive()) return;
    TearDown(c);
    // The component stays in its object's list until FlushDestroyed, so index loops over the
    // components do not shift.
    objectsWithDeadComponents_.push_back(&c.GetGameObject());
}

void Scene::DestroyTree(GameObject& object) {
    // Components of the parent are torn down before those of its children.
    for (size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
    const auto children = object.GetTransform().Children();
    for (Transform* child : children) DestroyTree(child->GetGameObject());
    object.MarkDestroyed();
    const int32_t slot = object.sceneSlot_;
    assert(slot >= 0 && objects_[slot].get() == &object && "the object belongs to this scene");
    // Moving the pointer leaves a null in objects_ and keeps the object in memory until the flush,
    // for callers that still hold a reference to it.
    graveyard_.push_back(std::move(objects_[slot]));
    ++objectHoles_;
}

void Scene::DestroyImmediate(GameObject& object) {
    if (!object.IsAlive()) return;
    // Just the top object is detached; its descendants are destroyed along with it.
    object.GetTransform().DetachFromParent();
    DestroyTree(object);
}

void Destroy(GameObject* object) {
    if (object && object->IsAlive()) object->GetScene().Destroy(*object);
}
void Destroy(Component* component) {
    if (component && component->IsAlive()) component->GetGameObject().GetScene().Destroy(*component);
}
void DestroyImmediate(GameObject* object) {
    if (object) object->GetScene().DestroyImmediate(*object);
}
void DestroyImmediate(Component* component) {
    if (component) component->GetGameObject().GetScene().DestroyImmediate(*component);
}

// ---- frame phases ----

void Scene::RunStart() {
    while (!pendingStart_.empty()) {
        // Takes the queue away before walking it, because a Start may enable components that join
        // pendingStart_. The outer loop starts those too, still ahead of this frame's Update.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            // Disabled before its turn: with startQueued_ cleared, enabling it later queues it
            // again.
            if (!c->onEnableCalled_ || c->started_) continue;
            c->started_ = true;
            c->CallHook("Start", [&] { c->Start(); });
            // Start may have destroyed or disabled the component. If it was disabled and enabled
            // again, Refresh has already registered it and this adds nothing.
            if (c->IsAlive() && c->onEnableCalled_) Register(*c);
        }
    }
}

namespace {
template <class F>
void ForEachInList(std::vector<Component*>& items, F&& call) {
    // Components registered during the pass start next frame; removed ones leave a null.
    const size_t count = items.size();
    // Reads by index because registering during the pass can reallocate the list.
    for (size_t i = 0; i < count; ++i)
        if (Component* c = items[i]) call(*c);
}
}  // namespace

void Scene::RunUpdate() {
    ForEachInList(hooks_[0].items, [](Component& c) { c.CallHook("Update", [&] { c.Update(); }); });
}

void Scene::RunLateUpdate() {
    ForEachInList(hooks_[1].items, [](Component& c) { c.CallHook("LateUpdate", [&] { c.LateUpdate(); }); });
}

void Scene::RunFixedUpdate() {
    ForEachInList(hooks_[2].items, [](Component& c) { c.CallHook("FixedUpdate", [&] { c.FixedUpdate(); }); });
}

void Scene::FlushDestroyed() {
    // Destroying may queue more (OnDestroy destroying another object); take the queue until empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [life, object] : queue) {
            // An object may be queued twice or have been destroyed directly after queueing, so its
            // life is tested before the pointer is used.
            if (life.expired()) continue;
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyImmediate(*go);
            else if (auto* c = dynamic_cast<Component*>(object))
                DestroyImmediate(*c);
        }
    }
    for (GameObject* object : objectsWithDeadComponents_) {
        if (!object->IsAlive()) continue;
        // Dead components of living objects are freed here; those of dead objects go with their
        // object.
        std::erase_if(object->components_, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    }
    objectsWithDeadComponents_.clear();
    // Must come after the loop above, which still reads dead objects lying here.
    graveyard_.clear();
    if (objectHoles_ > 0) {
        std::erase(objects_, nullptr);
        // Closing the gaps moved objects forward, and DestroyTree relies on the stored index.
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = static_cast<int32_t>(i);
        objectHoles_ = 0;
    }
    for (int i = 0; i < Component::kHookLists; ++i) {
        HookList& list = hooks_[i];
        if (list.holes == 0) continue;
        std::erase(list.items, nullptr);
        // With A, null and C in the list, C moves from index 2 to 1. A stale slot would make
        // Unregister remove the wrong component.
        for (size_t k = 0; k < list.items.size(); ++k) list.items[k]->hookSlots_[i] = static_cast<int32_t>(k);
        list.holes = 0;
    }
}

}  // namespace engine
