#pragma once
// The primary pointer (the mouse, or the first finger down) and the back key (Escape, or the
// Android back button), as seen by the frame that is running. Positions are screen pixels with
// the origin at the bottom-left corner.
//
// Everything arrives through one queue, from the window or injected by scripts and tests, and is
// applied at the start of the next frame. A frame sees at most one press or release: a press and
// its release queued together show as two frames, so no click is ever lost between two frames.
#include "engine/platform/PlatformEvent.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace engine {

class Input {
public:
    // Went down in this frame / is down / went up in this frame.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static glm::vec2 PointerPosition();
    // Moved since the previous frame.
    static glm::vec2 PointerDelta();
    static int PointerId();
    // The back key went down in this frame.
    static bool BackKeyDown();

    // Scripted input (the script runner, tests): takes effect from the next frame on.
    static void InjectPointerDown(glm::vec2 position, int pointerId = PlatformEvent::kMousePointer);
    static void InjectPointerMove(glm::vec2 position);
    static void InjectPointerUp(glm::vec2 position);
    static void InjectBackKey();
    static void InjectFocus(bool hasFocus);
    static void InjectPause(bool paused);
    static void Queue(const PlatformEvent& event);

    // Whether a screen point is over an interface element; the UI layer installs it. Without
    // one nothing is over UI.
    using UIRaycast = std::function<bool(glm::vec2 screenPosition)>;
    static void SetUIRaycast(UIRaycast raycast);
    static bool IsOverUI(glm::vec2 screenPosition);

    // A full-screen layer over the game (an ad) that takes the pointer and the back key. It is
    // asked at the start of every frame, once the frame's events are applied, and may read them
    // then; while it answers true the game sees nothing pressed, held or released, and no back key.
    using ModalLayer = std::function<bool()>;
    static void SetModalLayer(ModalLayer layer);
    // A layer is up: from when it is set, then as it answered at this frame's start. A scripted
    // press of a game object is refused then, as a finger's would be.
    static bool ModalLayerUp();

    // Frame loop: applies the queued events that fit into this frame and hands back the focus
    // and pause notifications among them, in order.
    static void BeginFrame(std::vector<PlatformEvent>& applicationEvents);
    // Back to nothing pressed, nothing queued, no UI hook.
    static void Reset();
};

}  // namespace engine
