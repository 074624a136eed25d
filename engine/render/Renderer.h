#pragma once
// Base of everything drawn in the world: a colour, a sorting order, and membership in the set of
// renderers that are active and enabled (the render system draws exactly that set each frame).
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;

class Renderer : public Component {
    GF_TYPE(Renderer, Component)
public:
    static void DeclareFields(Fields<Renderer>& f) {
        f("color", &Renderer::color)("sortingOrder", &Renderer::sortingOrder);
    }

    // Straight (not premultiplied) RGBA, each 0..1.
    glm::vec4 color{1.0f};
    // Higher orders are drawn over lower ones.
    int32_t sortingOrder = 0;

    // Every renderer that is active and enabled, in no particular order.
    static const std::vector<Renderer*>& ActiveRenderers();
    // Grows each time a renderer is enabled: among equal sorting orders, later ones draw on top.
    uint64_t EnableSequence() const { return enableSequence_; }

    // Adds this renderer's geometry for one camera; nothing when it is out of view.
    virtual void Draw(DrawList& list, const DrawContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t activeSlot_ = -1;
    uint64_t enableSequence_ = 0;
};

}  // namespace engine
