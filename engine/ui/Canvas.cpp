/*
 * Turns the tree below a root canvas into a flat list of elements and draws that list in order.
 * Layout fits the canvas to the screen and starts a depth-first walk; LayoutChildren places each
 * active child, passes it to AddGraphics and then recurses. Matrix, group state, clip index and
 * direction travel down as arguments, while elements_ and clips_ are filled by the whole walk.
 * Elements refer to clips_ by index, so both lists have to be rebuilt together.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The UI parts of one object, found in one pass over its components.
struct Parts {
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    LayoutGroup* layout = nullptr;
};

// A switched-off group, mask or layout group counts as absent, but a RectTransform counts as long
// as it is alive. If an object has two of a kind, the later one wins.
Parts FindParts(const GameObject& object) {
    Parts parts;
    for (const auto& c : object.Components()) {
        Component* component = c.get();
        if (!component->IsAlive()) continue;
        if (auto* r = dynamic_cast<RectTransform*>(component)) parts.rect = r;
        else if (auto* g = dynamic_cast<CanvasGroup*>(component); g && g->Enabled()) parts.group = g;
        else if (auto* m = dynamic_cast<Mask*>(component); m && m->IsActiveAndEnabled()) parts.mask = m;
        else if (auto* l = dynamic_cast<LayoutGroup*>(component); l && l->IsActiveAndEnabled()) parts.layout = l;
    }
    return parts;
}

// Translation, then the transform's turn about z and its scale: the pivot is the origin.
glm::mat3 LocalMatrix(glm::vec2 position, const Transform& transform) {
    const glm::mat3 turn = glm::mat3(glm::mat3_cast(transform.LocalRotation()));
    const glm::vec3 scale = transform.LocalScale();
    glm::mat3 m(1.0f);
    // Scaling whole columns applies the scale before the turn. With scale (2, 1) and a quarter
    // turn, the point (1, 0) becomes (0, 2) and is then moved by the position.
    m[0] = glm::vec3(glm::vec2(turn[0]) * scale.x, 0.0f);
    m[1] = glm::vec3(glm::vec2(turn[1]) * scale.y, 0.0f);
    m[2] = glm::vec3(position, 1.0f);
    return m;
}

// Pixels a local unit covers (the average of the two axes' stretch).
float PixelsPerUnit(const glm::mat3& toScreen) { return std::sqrt(std::abs(glm::determinant(glm::mat2(toScreen)))); }

// The upright box around the four transformed corners, as x, y, width, height. All four are needed
// because a turn can make any of them the outermost: a 100 x 100 square turned by 45 degrees gives
// a box about 141 wide.
glm::vec4 ScreenBounds(const glm::mat3& toScreen, const UIRect& r) {
    glm::vec2 low{1e30f}, high{-1e30f};
    for (glm::vec2 corner : {r.min, r.Max(), glm::vec2(r.min.x, r.Max().y), glm::vec2(r.Max().x, r.min.y)}) {
        const glm::vec2 p = glm::vec2(toScreen * glm::vec3(corner, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low, high - low};
}

glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    const glm::vec2 low = glm::max(glm::vec2(a), glm::vec2(b));
    const glm::vec2 high = glm::min(glm::vec2(a) + glm::vec2(a.z, a.w), glm::vec2(b) + glm::vec2(b.z, b.w));
    // Rectangles that do not meet would give a negative size; it becomes zero. For x spans 0..100
    // and 150..200 the result starts at 150 with width 0.
    return {low, glm::max(high - low, glm::vec2(0.0f))};
}

}  // namespace

struct Canvas::Walk {
    std::vector<LayoutGroup::Child> wishes;  // scratch for one layout group's children
};

bool Canvas::IsRoot() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    return true;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (ScreenOverlay* overlay : ScreenOverlay::ActiveOverlays())
        if (auto* canvas = dynamic_cast<Canvas*>(overlay); canvas && canvas->IsRoot()) roots.push_back(canvas);
    // std::sort may reorder equal elements, so the enable sequence is what keeps ties in a fixed
    // order.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->EnableSequence() < b->EnableSequence();
    });
    return roots;
}

void Canvas::Layout() {
    const glm::vec2 screen = Screen::Size();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
    // At factor 0.5 a 540 x 960 screen is 1080 x 1920 units.
    size_ = screen / scaleFactor_;

    // The canvas sits in the middle of the screen, scaled to it: its units become pixels.
    Transform& own = GetTransform();
    // Overwritten at each layout, so a position, turn or scale set on the canvas object from
    // elsewhere does not last; its z position does.
    own.SetLocalPosition({screen * 0.5f, own.LocalPosition().z});
    own.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    own.SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    const UIRect rect{-size_ * 0.5f, size_};
    // The same placement as a 2D matrix. In the example above the corner (-540, -960) lands on
    // -270 + 270 and -480 + 480, pixel (0, 0).
    glm::mat3 toScreen(1.0f);
    toScreen[0].x = toScreen[1].y = scaleFactor_;
    toScreen[2] = glm::vec3(screen * 0.5f, 1.0f);

    elements_.clear();
    clips_.clear();
    const Parts parts = FindParts(GetGameObject());
    const bool rightToLeft = parts.rect && parts.rect->rightToLeft_;
    if (parts.rect) {
        parts.rect->rect_ = rect;
        parts.rect->toScreen_ = toScreen;
        parts.rect->laidOutRightToLeft_ = rightToLeft;
        parts.rect->placedRightToLeft_ = false;
    }
    // Starts fully open, so groups on objects above the canvas have no say in this walk.
    CanvasGroup::State group;
    if (parts.group) group = parts.group->Apply(group);
    Walk walk;
    // The canvas's own graphics go in before its children, and so are drawn beneath them.
    AddGraphics(GetGameObject(), toScreen, rect, group, -1, {0, 0}, false, rightToLeft);
    LayoutChildren(own, rect, toScreen, group, -1, walk, parts.layout, rightToLeft);
}

void Canvas::AddGraphics(const GameObject& object, const glm::mat3& toScreen, const UIRect& rect,
                         const CanvasGroup::State& group, int32_t clip, glm::vec2 displacement, bool hidden, bool rightToLeft) {
    for (const auto& c : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        // A hidden graphic is still listed, marked as not drawn, so readers of Elements() find it.
        elements_.push_back({graphic, toScreen, rect, group, clip, PixelsPerUnit(toScreen), displacement, rightToLeft, !hidden});
    }
}

void Canvas::LayoutChildren(Transform& parent, const UIRect& parentRect, const glm::mat3& parentToScreen,
                            const CanvasGroup::State& group, int32_t clip, Walk& walk, const LayoutGroup* layout,
                            bool rightToLeft) {
    const std::vector<Transform*>& children = parent.Children();
    // A layout group places its active children itself, in order.
    std::vector<UIRect> arranged;
    if (layout) {
        // One buffer serves every level: Arrange has used the wishes before the recursion below
        // refills them. The slots are still needed after a recursion, so they are local.
        walk.wishes.clear();
        for (Transform* child : children) {
            if (!child->GetGameObject().ActiveSelf()) continue;
            const auto* r = child->GetGameObject().GetComponent<RectTransform>();
            // The axis across the group's direction: y (1) for a horizontal group, else x (0). The
            // flag below is true when the anchors lie apart on it, such as 0 and 1, or when there
            // is no RectTransform.
            const int across = layout->direction == LayoutDirection::Horizontal ? 1 : 0;
            walk.wishes.push_back({r ? r->sizeDelta : glm::vec2(0.0f), !r || r->anchorMin[across] != r->anchorMax[across]});
        }
        arranged = layout->Arrange(parentRect, walk.wishes);
    }
    size_t placed = 0;
    for (Transform* child : children) {
        GameObject& object = child->GetGameObject();
        // Must skip the same children as the loop that gathered the wishes, or `placed` would pick
        // another child's slot.
        if (!object.ActiveSelf()) continue;
        const Parts parts = FindParts(object);
        RectTransform::Placement placement;
        if (layout) {
            UIRect slot = arranged[placed++];
            glm::vec2 pivot = parts.rect ? parts.rect->pivot : glm::vec2(0.5f);
            if (rightToLeft) {  // the row starts at the right
                // Mirrors the slot within the parent: in a parent spanning -100..100, a slot at
                // -100..-50 moves to 50..100. The pivot flips with it, 0.2 becoming 0.8.
                slot.min.x = parentRect.min.x + parentRect.Max().x - slot.Max().x;
                pivot.x = 1.0f - pivot.x;
            }
            // The rectangle is kept relative to its pivot: size 50 x 20 with a centred pivot
            // starts at (-25, -10).
            placement = {{-pivot * slot.size, slot.size}, slot.min + slot.size * pivot};
        } else {
            placement = parts.rect ? parts.rect->PlaceIn(parentRect, rightToLeft)
                                   : RectTransform::Place(parentRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        }
        // Once set, the direction holds for everything below. A child's own flag turns its content
        // and children, while its own place follows the parent's direction.
        const bool childRightToLeft = rightToLeft || (parts.rect && parts.rect->rightToLeft_);
        const glm::vec2 displacement = parts.rect ? parts.rect->Displacement() : glm::vec2(0.0f);
        // Displacement comes after placement, so it carries the child and its branch along without
        // moving siblings.
        const glm::vec2 position = placement.pivotInParent + displacement;
        child->SetLocalPosition({position, child->LocalPosition().z});
        const glm::mat3 toScreen = parentToScreen * LocalMatrix(position, *child);
        if (parts.rect) {
            parts.rect->rect_ = placement.rect;
            parts.rect->toScreen_ = toScreen;
            parts.rect->laidOutRightToLeft_ = childRightToLeft;
            parts.rect->placedRightToLeft_ = rightToLeft;
        }
        const CanvasGroup::State state = parts.group ? parts.group->Apply(group) : group;
        // Gets the clip from above, not the one made below: a mask does not clip its own graphics.
        AddGraphics(object, toScreen, placement.rect, state, clip, displacement, parts.mask && !parts.mask->showMaskGraphic,
                    childRightToLeft);
        int32_t childClip = clip;
        if (parts.mask) {
            const glm::vec4 bounds = ScreenBounds(toScreen, placement.rect);
            // Already cut to the enclosing mask, so one index is enough however deep masks nest.
            clips_.push_back(clip >= 0 ? Intersect(clips_[clip], bounds) : bounds);
            childClip = static_cast<int32_t>(clips_.size()) - 1;
        }
        LayoutChildren(*child, placement.rect, toScreen, state, childClip, walk, parts.layout, childRightToLeft);
    }
}

void Canvas::DrawOverlay(DrawList& list, const DrawContext&) {
    if (!IsRoot()) return;  // drawn as part of the canvas above
    // Rebuilds the lists just before they are read, so the graphic pointers in them are fresh.
    Layout();
    for (const Element& e : elements_) {
        if (!e.drawn || e.group.alpha <= 0.0f) continue;
        if (e.clip >= 0) {
            const glm::vec4& c = clips_[e.clip];
            // Rounds outwards to keep partly covered pixels: 10.4 to 30.6 becomes 10 to 31.
            const glm::ivec2 low(std::floor(c.x), std::floor(c.y));
            const glm::ivec2 high(std::ceil(c.x + c.z), std::ceil(c.y + c.w));
            list.SetClip(glm::ivec4(low, high - low));
        } else {
            list.SetClip(std::nullopt);
        }
        e.graphic->Draw(list, {e.toScreen, e.rect, e.group.alpha, e.pixelsPerUnit, e.displacement, e.rightToLeft});
    }
    // Leaves no clip behind for whatever is drawn into the list next.
    list.SetClip(std::nullopt);
}

}  // namespace engine
