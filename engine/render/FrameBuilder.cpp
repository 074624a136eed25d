#include "engine/render/FrameBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

size_t FrameBuilder::Build(const Camera& camera, Font* font, DrawList& out) {
    out.Clear();
    AddBackground(camera, out);

    DrawContext context;
    const glm::vec3 a = camera.ViewportToWorldPoint({0, 0, 0});
    const glm::vec3 b = camera.ViewportToWorldPoint({1, 1, 0});
    const glm::vec3 c = camera.ViewportToWorldPoint({0, 1, 0});
    const glm::vec3 d = camera.ViewportToWorldPoint({1, 0, 0});
    // The bounds of all four corners hold a turned camera's view too.
    context.viewMin = glm::min(glm::min(glm::vec2(a), glm::vec2(b)), glm::min(glm::vec2(c), glm::vec2(d)));
    context.viewMax = glm::max(glm::max(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(c), glm::vec2(d)));
    context.worldUnitsPerPixel = camera.WorldUnitsPerPixel();
    context.font = font;

    // Thousands of balls stay in play from one frame to the next: the last frame's order is kept
    // while the same renderers are active, and sorted again only when a sorting order or an
    // enabling has changed it. The keys are read afresh either way.
    const std::vector<Renderer*>& active = Renderer::ActiveRenderers();
    if (active != members_) {
        members_ = active;
        order_.clear();
        for (Renderer* renderer : active) order_.push_back({{}, renderer});
    }
    for (auto& [key, renderer] : order_) key = {renderer->sortingOrder, renderer->EnableSequence()};
    const auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
    if (!std::is_sorted(order_.begin(), order_.end(), byKey)) std::sort(order_.begin(), order_.end(), byKey);
    for (const auto& [key, renderer] : order_) renderer->Draw(out, context);
    return order_.size();
}

void FrameBuilder::AddBackground(const Camera& camera, DrawList& out) const {
    const glm::vec2 corners[4] = {glm::vec2(camera.ViewportToWorldPoint({0, 0, 0})), glm::vec2(camera.ViewportToWorldPoint({1, 0, 0})),
                                  glm::vec2(camera.ViewportToWorldPoint({1, 1, 0})), glm::vec2(camera.ViewportToWorldPoint({0, 1, 0}))};
    // Colours follow the corners above, bottom pair first, so the gradient runs up the screen and
    // turns with the camera.
    const glm::vec4 colors[4] = {camera.backgroundColorBottom, camera.backgroundColorBottom, camera.backgroundColor,
                                 camera.backgroundColor};
    out.AddGradientQuad(corners, colors);
}

}  // namespace engine
