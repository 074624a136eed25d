/*
 * Draws either a rendered texture or a template's shapes, scaled by one factor to fit the
 * element's rectangle and centred in it. Draw takes the texture when one is set; otherwise it has
 * Collect flatten the template into parts_ and the box low_ to high_, then maps that box onto the
 * rectangle. This work is kept until picture differs from collected_, so later edits inside the
 * same template are not picked up.
 */
#include "engine/ui/ShapePicture.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Texture.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>

namespace engine {

// Parents go in before their children, an order the stable sort in Collect keeps among equals. An
// inactive object drops its whole subtree, a disabled shape only itself.
void ShapePicture::AddShapes(const GameObject& object, const glm::mat3& fromWorld) {
    if (!object.ActiveSelf()) return;
    for (const ShapeRenderer* shape : object.GetComponents<ShapeRenderer>())
        if (shape->Enabled()) parts_.push_back({shape, fromWorld * DrawContext::ToWorld(object.GetTransform())});
    for (const Transform* child : object.GetTransform().Children()) AddShapes(child->GetGameObject(), fromWorld);
}

void ShapePicture::Collect() {
    collected_ = picture;
    parts_.clear();
    low_ = high_ = glm::vec2(0.0f);
    if (!picture) return;
    const GameObject& root = picture->Root();
    // Undoing the root's own transform makes the result independent of where the template's root
    // is placed, turned or scaled.
    AddShapes(root, glm::inverse(DrawContext::ToWorld(root.GetTransform())));
    // As in the world: higher sorting orders over lower ones; among equals, the hierarchy's order.
    std::stable_sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) { return a.shape->sortingOrder < b.shape->sortingOrder; });
    low_ = glm::vec2(std::numeric_limits<float>::max());
    high_ = glm::vec2(std::numeric_limits<float>::lowest());
    for (const Part& part : parts_) {
        const auto [min, max] = part.shape->LocalBounds();
        // All four corners are needed because a part may be turned: at 45 degrees, the min and max
        // corners of a centred square land on the same x and would give no width.
        for (const glm::vec2 corner : {min, max, glm::vec2(min.x, max.y), glm::vec2(max.x, min.y)}) {
            const glm::vec2 at = glm::vec2(part.toPicture * glm::vec3(corner, 1.0f));
            low_ = glm::min(low_, at);
            high_ = glm::max(high_, at);
        }
    }
    if (parts_.empty()) low_ = high_ = glm::vec2(0.0f);
}

void ShapePicture::DrawRendered(DrawList& list, const UIDrawState& state) {
    const glm::vec2 size{static_cast<float>(rendered_->Width()), static_cast<float>(rendered_->Height())};
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // A 400 by 200 texture in a 100 by 100 rectangle takes min(0.25, 0.5) and shows as 100 by 50.
    const glm::vec2 shown = size * std::min(state.rect.size.x / size.x, state.rect.size.y / size.y);
    const glm::vec2 low = state.rect.Center() - shown * 0.5f;
    list.SetTexture(rendered_.get());
    list.AddSprite(state.toScreen, low, low + shown, {0.0f, 0.0f}, {1.0f, 1.0f}, DrawColor(state.alpha));
}

void ShapePicture::Draw(DrawList& list, const UIDrawState& state) {
    if (rendered_) {
        DrawRendered(list, state);
        return;
    }
    if (collected_ != picture) Collect();
    const glm::vec2 extent = high_ - low_;
    if (parts_.empty() || extent.x <= 0.0f || extent.y <= 0.0f) return;
    const float scale = std::min(state.rect.size.x / extent.x, state.rect.size.y / extent.y);
    if (scale <= 0.0f) return;
    // The picture's box, scaled to fit, centred on the rectangle.
    glm::mat3 fit(scale);
    // Replaces the whole third column, which glm::mat3(scale) left with scale in its last place;
    // the box's middle lands on the rectangle's centre.
    fit[2] = glm::vec3(state.rect.Center() - (low_ + high_) * 0.5f * scale, 1.0f);
    const glm::mat3 toScreen = state.toScreen * fit;
    // The target is the screen: one unit a pixel, and nothing culled (the canvas clips).
    DrawContext context;
    context.viewMin = glm::vec2(std::numeric_limits<float>::lowest());
    context.viewMax = glm::vec2(std::numeric_limits<float>::max());
    context.worldUnitsPerPixel = 1.0f;
    const glm::vec4 tint = DrawColor(state.alpha);
    for (const Part& part : parts_) {
        const glm::vec4 colour = part.shape->color * tint;
        if (colour.a <= 0.0f) continue;
        part.shape->DrawPlaced(list, context, toScreen * part.toPicture, colour);
    }
}

}  // namespace engine
