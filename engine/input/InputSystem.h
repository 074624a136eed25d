#pragma once
// The Input phase of every frame: pumps the window's events into Input, applies what fits into
// this frame, tells the scene's components about focus and pause (and pauses or resumes the
// runtime), and turns the primary pointer into presses and pointer-enters on colliders, except
// while the app is paused.
//
//   auto platform = engine::Platform::Create(options);   // optional: without one only scripted
//   runtime.AddSystem<engine::InputSystem>();            // input arrives
//
// Add it before any other Input-phase system that reads Input. Scripted input injected before a
// frame (or by an Input-phase system added earlier) is seen in that frame.
//
// Colliders (through the PhysicsWorld, when there is one, and the main camera), solid ones and
// triggers marked pickable; other triggers (a gate's volume) are no buttons:
// - OnPointerDown goes to the topmost of them under the pointer in the frame it goes down;
// - OnPointerEnter goes to every one of them the held pointer comes onto, including the one it
//   went down on, once each until the pointer leaves it. The path since the previous frame is
//   followed in small steps, so a fast swipe still meets a thin rope piece on its way.
// Both go to the enabled components of the collider's object and of its body's object, and
// nothing is pressed or entered while the pointer is over the user interface.
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformEvent.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Collider;
class Camera;
class GameObject;
class PhysicsWorld;
struct PointerEventData;

class InputSystem : public System {
public:
    // Pixels between two looks along the pointer's path.
    static constexpr float kPathStepPixels = 6.0f;

    InputSystem();
    ~InputSystem() override;

    void OnPhase(FramePhase phase) override;
    void OnSceneUnloading() override;

    // What a finger going down on the object's collider causes, without looking for the collider:
    // OnPointerDown, then OnPointerEnter, to the object's enabled components (scripted presses).
    // False, and nothing told, while the app is paused or a full-screen layer covers the game.
    static bool PressObject(GameObject& object);

private:
    void PumpPlatform();
    void NotifyApplication(const PlatformEvent& event);
    void DispatchPointer();
    void PressAt(const Camera& camera, PhysicsWorld& physics, const PointerEventData& data);
    void EnterAlongPath(const Camera& camera, PhysicsWorld& physics, glm::vec2 from, const PointerEventData& data);

    std::vector<PlatformEvent> platformEvents_;
    std::vector<PlatformEvent> applicationEvents_;
    std::vector<Ref<Collider>> underPointer_;  // colliders the held pointer is on
};

}  // namespace engine
