#pragma once
// Behaviour attached to a scene object. The scene calls the hooks in the frame order of
// CONVENTIONS.md; a class only pays for the per-frame hooks it overrides.
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

#include <array>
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
    friend class GameObject;
    friend class Scene;
    static constexpr int kHookLists = 3;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    std::array<int32_t, kHookLists> hookSlots_{-1, -1, -1};
};

}  // namespace engine
