#pragma once
// The root of a screen-space UI: everything below it is laid out in canvas units (scaled to the
// screen by a CanvasScaler on the same object) and drawn over the world after the main camera,
// in one batch per canvas where possible (shapes and text share one atlas and one draw call; a
// sprite's texture or a Mask starts another). Canvases draw in `sortingOrder` (ties: the one
// enabled later, which for a loaded scene is the later one in the file, on top), the elements of
// one canvas in hierarchy order. A Canvas below another canvas is part of that canvas.
//
//   {"name": "UI", "components": [ {"type": "Canvas", "fields": {"sortingOrder": 10}},
//                                  {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920]}} ],
//    "children": [ ... ]}
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRect.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;
class Transform;

class Canvas : public ScreenOverlay {
    GF_TYPE(Canvas, ScreenOverlay)
public:
    static void DeclareFields(Fields<Canvas>& f) { f("sortingOrder", &Canvas::sortingOrder); }

    int32_t sortingOrder = 0;

    // A graphic as the last layout placed it.
    struct Element {
        Graphic* graphic = nullptr;
        glm::mat3 toScreen{1.0f};  // its own frame to screen pixels
        UIRect rect;               // in its own frame, canvas units
        CanvasGroup::State group;  // of the groups above it
        int32_t clip = -1;         // index into Clips(), -1: not clipped
        float pixelsPerUnit = 1.0f;
        glm::vec2 displacement{0.0f};  // of the element's own RectTransform
        bool rightToLeft = false;  // its content runs right to left (RectTransform::SetRightToLeft)
        bool drawn = true;         // false for a mask's graphic that only clips
    };

    // No canvas above this one.
    bool IsRoot() const;
    // The active root canvases, lowest sorting order first (ties: enabled earlier first).
    static std::vector<Canvas*> RootCanvases();

    // Lays the whole tree out for the current screen size (the UI system does it before input and
    // drawing; tests may call it). Writes each RectTransform's rectangle and screen matrix and each
    // element's Transform local position.
    void Layout();
    // Pixels per canvas unit, and the canvas's size in canvas units, from the last layout.
    float ScaleFactor() const { return scaleFactor_; }
    glm::vec2 Size() const { return size_; }
    // Every active, enabled graphic of the last layout, in drawing order.
    const std::vector<Element>& Elements() const { return elements_; }
    // Screen rectangles (x, y, width, height in pixels) that masks clip to.
    const std::vector<glm::vec4>& Clips() const { return clips_; }

    int32_t OverlayOrder() const override { return sortingOrder; }
    void DrawOverlay(DrawList& list, const DrawContext& context) override;

private:
    struct Walk;
    void LayoutChildren(Transform& parent, const UIRect& parentRect, const glm::mat3& parentToScreen,
                        const CanvasGroup::State& group, int32_t clip, Walk& walk, const LayoutGroup* layout, bool rightToLeft);
    void AddGraphics(const GameObject& object, const glm::mat3& toScreen, const UIRect& rect,
                     const CanvasGroup::State& group, int32_t clip, glm::vec2 displacement, bool hidden, bool rightToLeft);

    float scaleFactor_ = 1.0f;
    glm::vec2 size_{0.0f};
    std::vector<Element> elements_;
    std::vector<glm::vec4> clips_;
};

}  // namespace engine
