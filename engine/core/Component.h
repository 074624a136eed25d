#pragma once
// Behaviour attached to a scene object. The scene calls the hooks in the frame order of
// CONVENTIONS.md; a class only pays for the per-frame hooks it overrides.
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

#include <array>
#include <exception>
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;
class Collider;          // engine/physics
struct Collision;        // engine/physics
struct PointerEventData; // engine/input

class Component : public Object {
public:
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }

    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) { ObjectPool::Free(memory, size); }

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    template <class T> T* GetComponent() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return onEnableCalled_; }

    // Timed routines run until they finish, are stopped, or this component is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Named delayed calls on game time; dropped when this component is destroyed.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Runs `call` (one of this component's hooks, named `hook` for the message). A hook that
    // throws is logged with the class, the hook and the object's path; the caller goes on.
    template <class F> void CallHook(const char* hook, F&& call) {
        try {
            call();
        } catch (const std::exception& ex) {
            LogHookFailure(hook, ex);
        }
    }

    // After a file set the component's fields: values it cannot work with fail the load here
    // (context.Fail, at the field's place), before anything acts on them.
    virtual void CheckLoadedFields(LoadContext& context) const {}

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    // Physics, delivered after each fixed step.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    // Pointer on this object's colliders.
    virtual void OnPointerDown(const PointerEventData& data) {}
    virtual void OnPointerEnter(const PointerEventData& data) {}
    // Application.
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}

    template <class D>
    static constexpr uint32_t HooksOf() {
        uint32_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&D::Update), void (Component::*)()>) hooks |= HookUpdate;
        if constexpr (!std::is_same_v<decltype(&D::LateUpdate), void (Component::*)()>) hooks |= HookLateUpdate;
        if constexpr (!std::is_same_v<decltype(&D::FixedUpdate), void (Component::*)()>) hooks |= HookFixedUpdate;
        return hooks;
    }

private:
    void LogHookFailure(const char* hook, const std::exception& failure) const;

    friend class GameObject;
    friend class Scene;
    static constexpr int kHookLists = 3;

    // Packed: a frame walks thousands of components, and a derived class's first fields fit in
    // the tail of this one.
    GameObject* gameObject_ = nullptr;
    std::array<int32_t, kHookLists> hookSlots_{-1, -1, -1};
    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool onEnableCalled_ : 1 = false;
    bool started_ : 1 = false;
    bool startQueued_ : 1 = false;
};

}  // namespace engine
