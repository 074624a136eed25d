#include "engine/input/InputSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void AddListeners(const GameObject& object, std::vector<Ref<Component>>& out) {
    for (const auto& c : object.Components())
        if (c->IsAlive()) out.emplace_back(c.get());
}

// Every enabled component that hears about a pointer on this collider: its own object's, then its
// body's object's when the body sits on a parent.
std::vector<Ref<Component>> Listeners(const Collider& collider) {
    std::vector<Ref<Component>> out;
    AddListeners(collider.GetGameObject(), out);
    if (const Rigidbody2D* body = collider.AttachedRigidbody(); body && &body->GetGameObject() != &collider.GetGameObject())
        AddListeners(body->GetGameObject(), out);
    return out;
}

template <class F>
void CallEach(const std::vector<Ref<Component>>& listeners, const char* hook, F&& call) {
    for (const Ref<Component>& ref : listeners) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        // One failing component must not keep the others from hearing about the pointer.
        c->CallHook(hook, [&] { call(*c); });
    }
}

// A paused app is in the background: no finger reaches the game.
bool AppPaused() {
    const Runtime* runtime = Runtime::Current();
    return runtime && runtime->ApplicationPaused();
}

glm::vec2 ToWorld(const Camera& camera, glm::vec2 screen) { return glm::vec2(camera.ScreenToWorldPoint({screen, 0.0f})); }

// What the pointer meets at a world point, topmost first: solid colliders and pickable triggers.
std::vector<Collider*> PickableAt(PhysicsWorld& physics, glm::vec2 world) {
    std::vector<Collider*> found = physics.OverlapPoint(world, QueryTriggers::Include);
    std::erase_if(found, [](const Collider* c) { return c->isTrigger && !c->pickable; });
    return found;
}

bool Contains(const std::vector<Ref<Collider>>& list, const Collider* collider) {
    return std::any_of(list.begin(), list.end(), [collider](const Ref<Collider>& r) { return r.Get() == collider; });
}

}  // namespace

InputSystem::InputSystem() { Input::Reset(); }
InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::OnSceneUnloading() { underPointer_.clear(); }

bool InputSystem::PressObject(GameObject& object) {
    if (AppPaused() || Input::ModalLayerUp()) return false;
    PointerEventData data;
    data.worldPosition = object.GetTransform().Position();
    if (const Camera* camera = Camera::Main()) data.position = glm::vec2(camera->WorldToScreenPoint(data.worldPosition));
    std::vector<Ref<Component>> listeners;
    AddListeners(object, listeners);
    CallEach(listeners, "OnPointerDown", [&](Component& c) { c.OnPointerDown(data); });
    CallEach(listeners, "OnPointerEnter", [&](Component& c) { c.OnPointerEnter(data); });
    return true;
}

void InputSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    PumpPlatform();
    applicationEvents_.clear();
    Input::BeginFrame(applicationEvents_);
    for (const PlatformEvent& event : applicationEvents_) NotifyApplication(event);
    if (AppPaused()) {
        underPointer_.clear();
        return;
    }
    DispatchPointer();
}

void InputSystem::PumpPlatform() {
    Platform* platform = Platform::Current();
    if (!platform) return;
    platformEvents_.clear();
    platform->PollEvents(platformEvents_);
    for (const PlatformEvent& event : platformEvents_) Input::Queue(event);
}

void InputSystem::NotifyApplication(const PlatformEvent& event) {
    Scene* scene = Scene::Active();
    if (!scene) return;
    std::vector<Ref<Component>> listeners;
    for (Component* c : scene->FindObjectsOfType<Component>()) listeners.emplace_back(c);
    if (event.kind == PlatformEvent::Kind::Focus) {
        CallEach(listeners, "OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(event.value); });
        return;
    }
    // The game stands still from this frame on (or goes on from it); the components hear it first.
    CallEach(listeners, "OnApplicationPause", [&](Component& c) { c.OnApplicationPause(event.value); });
    if (Runtime* runtime = Runtime::Current()) runtime->SetApplicationPaused(event.value);
}

void InputSystem::DispatchPointer() {
    const Camera* camera = Camera::Main();
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!Input::PointerHeld() || !camera || !physics) {
        underPointer_.clear();
        return;
    }
    PointerEventData data;
    data.position = Input::PointerPosition();
    // A press starts a new gesture: where the pointer hovered before says nothing about its motion.
    data.delta = Input::PointerDown() ? glm::vec2(0.0f) : Input::PointerDelta();
    data.pointerId = Input::PointerId();
    data.worldPosition = camera->ScreenToWorldPoint({data.position, 0.0f});
    data.worldPosition.z = 0;
    if (Input::PointerDown()) {
        underPointer_.clear();
        PressAt(*camera, *physics, data);
        EnterAlongPath(*camera, *physics, data.position, data);
    } else {
        EnterAlongPath(*camera, *physics, data.position - data.delta, data);
    }
}

void InputSystem::PressAt(const Camera& camera, PhysicsWorld& physics, const PointerEventData& data) {
    if (Input::IsOverUI(data.position)) return;
    const std::vector<Collider*> found = PickableAt(physics, ToWorld(camera, data.position));
    if (found.empty()) return;
    CallEach(Listeners(*found.front()), "OnPointerDown", [&](Component& c) { c.OnPointerDown(data); });
}

void InputSystem::EnterAlongPath(const Camera& camera, PhysicsWorld& physics, glm::vec2 from,
                                 const PointerEventData& data) {
    const glm::vec2 to = data.position;
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kPathStepPixels)));
    std::vector<Ref<Collider>> met;      // everything touched along the way, in order
    std::vector<Ref<Collider>> atEnd;    // what the pointer is on now
    for (int i = 1; i <= steps; ++i) {
        const glm::vec2 screen = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        if (Input::IsOverUI(screen)) continue;
        for (Collider* collider : PickableAt(physics, ToWorld(camera, screen))) {
            if (!Contains(met, collider)) met.emplace_back(collider);
            if (i == steps) atEnd.emplace_back(collider);
        }
    }
    const std::vector<Ref<Collider>> before = std::move(underPointer_);
    underPointer_ = std::move(atEnd);
    // A component hears one enter a move, however many of its object's colliders the pointer met
    // (a rope piece's solid part and its touch area).
    std::vector<Ref<Component>> listeners;
    for (const Ref<Collider>& ref : met) {
        Collider* collider = ref.Get();
        if (!collider || Contains(before, collider)) continue;
        for (const Ref<Component>& listener : Listeners(*collider))
            if (std::none_of(listeners.begin(), listeners.end(), [&](const Ref<Component>& l) { return l.Get() == listener.Get(); }))
                listeners.push_back(listener);
    }
    CallEach(listeners, "OnPointerEnter", [&](Component& c) { c.OnPointerEnter(data); });
}

}  // namespace engine
