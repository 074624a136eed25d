#pragma once
// The UI's part of every frame. In the Input phase, after the InputSystem: lays out every root
// canvas, finds the UI element under the primary pointer and tells it about the press, drag and
// release (PointerHandler), and answers Input::IsOverUI for the touch input and the scene, whose
// colliders get no press that hit the UI. The canvases draw themselves after the world.
//
//   runtime.AddSystem<engine::InputSystem>();
//   runtime.AddSystem<engine::UISystem>();
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerHandler.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct UIRaycastHit {
    Graphic* graphic = nullptr;     // the topmost graphic hit
    GameObject* handler = nullptr;  // the nearest object at or above it with a PointerHandler
    Canvas* canvas = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

class UISystem : public System {
public:
    // Pixels the pointer moves before a press becomes a drag.
    static constexpr float kDragThresholdPixels = 10.0f;

    UISystem();
    ~UISystem() override;

    void OnPhase(FramePhase phase) override;
    void OnSceneUnloading() override;

    // The topmost graphic at a screen point that takes presses (a raycast target whose groups
    // block raycasts, inside its masks), over every root canvas, highest sorting order first.
    // Uses the last layout.
    static UIRaycastHit UIRaycast(glm::vec2 screenPoint);
    // The same with every canvas laid out first: for a press made between frames (a script's),
    // when the last layout may be older than what the frame's hooks have shown or hidden since.
    static UIRaycastHit UIRaycastNow(glm::vec2 screenPoint);

    // What a finger tapping the element does: down, up and click to the handlers of the object
    // (or, for a graphic without its own, of the control it belongs to). Scripts press UI
    // elements by path with it. Covered: a full-screen layer (an ad) is over the game, which a
    // finger would touch instead. UnderAnother: a finger at the element's centre would touch
    // another element drawn over it (another screen, a curtain); `over` is then set to it.
    enum class PressResult { Pressed, NotUI, NotTakingInput, Covered, UnderAnother };
    static PressResult Press(GameObject& object, GameObject** over = nullptr);

private:
    static void LayOut();
    void LayOutOncePerFrame();
    // Tells the pressed element what the pointer did; true when there was a press to tell about.
    bool Dispatch();
    UIPointerEvent MakeEvent() const;

    Ref<GameObject> pressed_;
    glm::vec2 pressPosition_{0.0f};
    bool inside_ = false;
    bool dragging_ = false;
    std::optional<int64_t> laidOutFrame_;
};

}  // namespace engine
