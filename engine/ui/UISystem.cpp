/*
 * Turns the primary pointer's state into handler calls on UI objects. Once per frame, in the Input
 * phase, the root canvases are laid out, and hit tests then walk the element lists that layout
 * left. A press stores the handler object found under it in pressed_; later moves, drags and the
 * release go to that object even when the pointer has left it. Press is a separate path for
 * scripts: it makes its own checks, lays out afresh and sends down, up and click without touching
 * the stored press.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The nearest object at or above the graphic's (within its canvas) with an enabled pointer handler.
GameObject* HandlerObject(const Graphic& graphic) {
    for (Transform* t = &graphic.GetTransform(); t; t = t->Parent()) {
        GameObject& object = t->GetGameObject();
        // A disabled handler is passed over, so the press goes on to an enabled one further up.
        // The root canvas's own object is still searched before the walk ends.
        for (const auto& c : object.Components())
            if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return &object;
        if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRoot()) break;
    }
    return nullptr;
}

bool Hits(const Canvas& canvas, const Canvas::Element& e, glm::vec2 screen) {
    if (!e.graphic->raycastTarget || !e.group.blocksRaycasts) return false;
    // A negative clip means no mask. Otherwise it is x, y, width, height: {100, 50, 200, 80} takes
    // x from 100 to 300 and y from 50 to 130, edges included.
    if (e.clip >= 0) {
        const glm::vec4& c = canvas.Clips()[e.clip];
        if (screen.x < c.x || screen.y < c.y || screen.x > c.x + c.z || screen.y > c.y + c.w) return false;
    }
    const glm::mat2 linear(e.toScreen);
    // An element scaled to nothing on an axis has no inverse, so it cannot be hit.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return false;
    // Undoes the translation, then the scale and rotation: at scale 2 moved by (100, 50), screen
    // point (140, 70) is (20, 10) in the rectangle's units.
    const glm::vec2 local = glm::inverse(linear) * (screen - glm::vec2(e.toScreen[2]));
    return e.rect.Contains(local);
}

// Every enabled handler of the object, called in component order; one that throws does not stop the others.
template <class F>
void Tell(GameObject* object, const char* hook, F&& call) {
    if (!object) return;
    // Gathered before any call, because a handler may add or remove components while it runs. Each
    // is checked again at its turn, so one disabled by an earlier handler is skipped.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : object->Components())
        if (c->IsAlive() && dynamic_cast<PointerHandler*>(c.get())) listeners.emplace_back(c.get());
    for (const Ref<Component>& ref : listeners) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        c->CallHook(hook, [&] { call(*dynamic_cast<PointerHandler*>(c)); });
    }
}

}  // namespace

UISystem::UISystem() {
    // The input system may ask before this system's turn in the frame: the layout is made fresh then.
    Input::SetUIRaycast([this](glm::vec2 screen) {
        LayOutOncePerFrame();
        return static_cast<bool>(UIRaycast(screen));
    });
}

// The callback holds `this`, so it must not outlive the system.
UISystem::~UISystem() { Input::SetUIRaycast(nullptr); }

// Clearing pressed_ is enough: Dispatch does nothing without it, and the next press resets the
// other flags.
void UISystem::OnSceneUnloading() { pressed_ = nullptr; }

UIRaycastHit UISystem::UIRaycast(glm::vec2 screen) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const auto& elements = (*canvas)->Elements();
        // Later elements lie on top, hence the reverse walk. The first hit ends it even when it
        // has no handler, so a plain image that takes raycasts blocks a button beneath it.
        for (auto e = elements.rbegin(); e != elements.rend(); ++e)
            if (e->graphic->IsAlive() && Hits(**canvas, *e, screen)) return {e->graphic, HandlerObject(*e->graphic), *canvas};
    }
    return {};
}

UIRaycastHit UISystem::UIRaycastNow(glm::vec2 screen) {
    LayOut();
    return UIRaycast(screen);
}

void UISystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    LayOutOncePerFrame();
    // What the press changed (a button sinking, a slider's fill) is in place for the frame's hooks.
    if (Dispatch()) LayOut();
}

void UISystem::LayOut() {
    for (Canvas* canvas : Canvas::RootCanvases()) canvas->Layout();
}

void UISystem::LayOutOncePerFrame() {
    if (laidOutFrame_ == Time::FrameCount()) return;
    // Set before laying out, so that a raycast asked for during the layout does not start another.
    laidOutFrame_ = Time::FrameCount();
    LayOut();
}

UIPointerEvent UISystem::MakeEvent() const {
    UIPointerEvent event;
    event.position = Input::PointerPosition();
    event.pressPosition = pressPosition_;
    // The jump that brought the pointer to the press point is not part of the gesture.
    event.delta = Input::PointerDown() ? glm::vec2(0.0f) : Input::PointerDelta();
    event.pointerId = Input::PointerId();
    event.dragging = dragging_;
    return event;
}

bool UISystem::Dispatch() {
    if (Input::PointerDown()) {
        pressPosition_ = Input::PointerPosition();
        pressed_ = UIRaycast(pressPosition_).handler;
        inside_ = true;
        dragging_ = false;
        const UIPointerEvent event = MakeEvent();
        Tell(pressed_.Get(), "OnUIPointerDown", [&](PointerHandler& h) { h.OnUIPointerDown(event); });
        return pressed_.Get() != nullptr;
    }
    GameObject* pressed = pressed_.Get();
    if (!pressed) return false;
    const glm::vec2 position = Input::PointerPosition();
    // Compares handlers, not graphics: moving from a button's label to its background is no exit.
    const bool over = UIRaycast(position).handler == pressed;
    if (over != inside_) {
        inside_ = over;
        const UIPointerEvent event = MakeEvent();
        if (over) Tell(pressed, "OnUIPointerEnter", [&](PointerHandler& h) { h.OnUIPointerEnter(event); });
        else Tell(pressed, "OnUIPointerExit", [&](PointerHandler& h) { h.OnUIPointerExit(event); });
    }
    // The move that starts a drag is its first step too.
    const bool begins = !dragging_ && glm::distance(position, pressPosition_) > kDragThresholdPixels;
    // The distance is from the press point and must exceed the threshold: exactly 10 pixels is
    // still a tap.
    if (begins) {
        dragging_ = true;
        const UIPointerEvent event = MakeEvent();
        Tell(pressed, "OnUIBeginDrag", [&](PointerHandler& h) { h.OnUIBeginDrag(event); });
    }
    if (dragging_ && (begins || Input::PointerDelta() != glm::vec2(0.0f))) {
        const UIPointerEvent event = MakeEvent();
        Tell(pressed, "OnUIDrag", [&](PointerHandler& h) { h.OnUIDrag(event); });
    }
    if (!Input::PointerUp()) return true;
    // Made before dragging_ is cleared, so the release handlers can tell a drag from a tap. A drag
    // released over its own handler also gets a click.
    const UIPointerEvent event = MakeEvent();
    if (dragging_) Tell(pressed, "OnUIEndDrag", [&](PointerHandler& h) { h.OnUIEndDrag(event); });
    Tell(pressed, "OnUIPointerUp", [&](PointerHandler& h) { h.OnUIPointerUp(event); });
    if (over) Tell(pressed, "OnUIPointerClick", [&](PointerHandler& h) { h.OnUIPointerClick(event); });
    pressed_ = nullptr;
    dragging_ = false;
    return true;
}

UISystem::PressResult UISystem::Press(GameObject& object, GameObject** over) {
    auto handles = [](const GameObject& o) {
        return std::any_of(o.Components().begin(), o.Components().end(),
                           [](const auto& c) { return c->IsAlive() && dynamic_cast<PointerHandler*>(c.get()); });
    };
    // A graphic on a control (a button's label) passes the tap on, as under a finger.
    GameObject* target = &object;
    if (!handles(object)) {
        const Graphic* graphic = object.GetComponent<Graphic>();
        target = graphic ? HandlerObject(*graphic) : nullptr;
    }
    if (!target || !handles(*target)) return PressResult::NotUI;
    if (Input::ModalLayerUp()) return PressResult::Covered;
    if (!object.ActiveInHierarchy() || !target->ActiveInHierarchy() || !target->GetComponentInParent<Canvas>() ||
        !CanvasGroup::Resolve(object).blocksRaycasts)
        return PressResult::NotTakingInput;
    UIPointerEvent event;
    if (const auto* rect = target->GetComponent<RectTransform>()) {
        event.position = event.pressPosition = rect->ScreenCenter();
        // Where a finger would land on something else, the element does not hear the tap.
        const UIRaycastHit hit = UIRaycastNow(event.position);
        // The centre may hit any graphic that leads to the same handler, and hitting nothing does
        // not stop the tap either.
        if (hit && hit.handler != target) {
            if (over) *over = &hit.graphic->GetGameObject();
            return PressResult::UnderAnother;
        }
    }
    Tell(target, "OnUIPointerDown", [&](PointerHandler& h) { h.OnUIPointerDown(event); });
    Tell(target, "OnUIPointerUp", [&](PointerHandler& h) { h.OnUIPointerUp(event); });
    Tell(target, "OnUIPointerClick", [&](PointerHandler& h) { h.OnUIPointerClick(event); });
    return PressResult::Pressed;
}

}  // namespace engine
