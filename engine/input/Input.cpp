/*
 * Turns queued platform and scripted events into per-frame pointer and back-key state. BeginFrame
 * clears last frame's edges and applies events in order until one has to wait for the next frame.
 * Focus and pause events are handed to the caller, and a modal layer that is up blanks the pointer
 * and back key for the game.
 */
#include "engine/input/Input.h"

#include <deque>

namespace engine {
namespace {

struct PointerState {
    bool down = false, held = false, up = false, backDown = false;
    glm::vec2 position{0.0f};
    glm::vec2 previousPosition{0.0f};
    int id = PlatformEvent::kMousePointer;
};

PointerState state;
std::deque<PlatformEvent> queue;
Input::UIRaycast uiRaycast;
Input::ModalLayer modalLayer;
bool modalLayerUp = false;
// Scripted moves and releases belong to the pointer of the last scripted press.
int scriptedPointer = PlatformEvent::kMousePointer;

using Kind = PlatformEvent::Kind;

// Applies one event to this frame; false when it belongs to the next frame.
bool Apply(const PlatformEvent& e, std::vector<PlatformEvent>& applicationEvents) {
    // A frame shows at most one press or one release, so none is lost to polling. A press and
    // release queued together take two frames: the first reports down and held, the second up. An
    // event that must wait also holds back those behind it, which keeps their order.
    switch (e.kind) {
        case Kind::PointerDown:
            if (state.held) return true;  // a second finger, or a repeated press: not the primary pointer
            if (state.down || state.up) return false;
            state.down = state.held = true;
            state.position = e.position;
            state.id = e.pointerId;
            return true;
        case Kind::PointerUp:
            // Lifting a finger other than the held one is used up without effect.
            if (!state.held || e.pointerId != state.id) return true;
            if (state.down || state.up) return false;
            state.up = true;
            state.held = false;
            state.position = e.position;
            return true;
        case Kind::PointerMove:
            if (state.up) return false;  // the release is this frame's last position
            // While held, only the holding pointer moves the position; otherwise only the mouse
            // does, as it can hover.
            if (state.held ? e.pointerId == state.id : e.pointerId == PlatformEvent::kMousePointer)
                state.position = e.position;
            return true;
        case Kind::BackKey:
            if (state.backDown) return false;
            state.backDown = true;
            return true;
        case Kind::Focus:
        case Kind::Pause: applicationEvents.push_back(e); return true;
        case Kind::Resized:
        case Kind::Quit: return true;
    }
    return true;
}

}  // namespace

bool Input::PointerDown() { return state.down; }
bool Input::PointerHeld() { return state.held; }
bool Input::PointerUp() { return state.up; }
glm::vec2 Input::PointerPosition() { return state.position; }
glm::vec2 Input::PointerDelta() { return state.position - state.previousPosition; }
int Input::PointerId() { return state.id; }
bool Input::BackKeyDown() { return state.backDown; }

void Input::Queue(const PlatformEvent& event) { queue.push_back(event); }

void Input::InjectPointerDown(glm::vec2 position, int pointerId) {
    // Set when the press is queued, not when it is applied, so a whole drag can be queued at once
    // under one pointer.
    scriptedPointer = pointerId;
    Queue({Kind::PointerDown, position, pointerId});
}
void Input::InjectPointerMove(glm::vec2 position) { Queue({Kind::PointerMove, position, scriptedPointer}); }
void Input::InjectPointerUp(glm::vec2 position) { Queue({Kind::PointerUp, position, scriptedPointer}); }
void Input::InjectBackKey() { Queue({Kind::BackKey}); }
void Input::InjectFocus(bool hasFocus) { Queue({Kind::Focus, {}, PlatformEvent::kMousePointer, hasFocus}); }
void Input::InjectPause(bool paused) { Queue({Kind::Pause, {}, PlatformEvent::kMousePointer, paused}); }

void Input::SetUIRaycast(UIRaycast raycast) { uiRaycast = std::move(raycast); }
// Without a raycast set, nothing counts as UI.
bool Input::IsOverUI(glm::vec2 screenPosition) { return uiRaycast && uiRaycast(screenPosition); }

void Input::SetModalLayer(ModalLayer layer) {
    modalLayer = std::move(layer);
    // A new layer counts as up until the next BeginFrame asks it; clearing it takes effect at
    // once.
    modalLayerUp = static_cast<bool>(modalLayer);
}

bool Input::ModalLayerUp() { return modalLayerUp; }

void Input::BeginFrame(std::vector<PlatformEvent>& applicationEvents) {
    state.down = state.up = state.backDown = false;
    // Taken before any event is applied, so PointerDelta covers all of this frame's moves.
    state.previousPosition = state.position;
    while (!queue.empty() && Apply(queue.front(), applicationEvents)) queue.pop_front();
    // A finger that was down when the layer came up is let go: the game never sees it lifted.
    modalLayerUp = modalLayer && modalLayer();
    // Runs after the queue is worked off, so events under the layer are used up and not replayed
    // later. The position still follows them.
    if (modalLayerUp) state.down = state.held = state.up = state.backDown = false;
}

void Input::Reset() {
    state = {};
    queue.clear();
    uiRaycast = nullptr;
    modalLayer = nullptr;
    modalLayerUp = false;
    scriptedPointer = PlatformEvent::kMousePointer;
}

}  // namespace engine

