#pragma once
// What a UI element is told about the primary pointer. A component that derives from it (as
// well as from Component) hears about presses on its object's graphics and on those of children
// that have no handler of their own. A press belongs to the element it went down on until
// release: the drag and the release go there too, and the click only when the release is over
// the same element.
#include <glm/vec2.hpp>

namespace engine {

struct UIPointerEvent {
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 pressPosition{0.0f};  // where the press went down
    glm::vec2 delta{0.0f};          // since the previous frame
    int pointerId = -1;
    bool dragging = false;          // moved beyond the drag threshold during this press
};

class PointerHandler {
public:
    virtual void OnUIPointerDown(const UIPointerEvent& event) {}
    virtual void OnUIPointerUp(const UIPointerEvent& event) {}
    // Released over the element it went down on.
    virtual void OnUIPointerClick(const UIPointerEvent& event) {}
    // The held pointer leaves or comes back onto the element it went down on.
    virtual void OnUIPointerExit(const UIPointerEvent& event) {}
    virtual void OnUIPointerEnter(const UIPointerEvent& event) {}
    // The pointer moved more than the drag threshold: begin once, then every frame it moves.
    virtual void OnUIBeginDrag(const UIPointerEvent& event) {}
    virtual void OnUIDrag(const UIPointerEvent& event) {}
    virtual void OnUIEndDrag(const UIPointerEvent& event) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace engine
