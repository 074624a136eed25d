/*
 * Draws an image as rounded boxes or textured quads. Draw first cuts the rectangle down to its
 * filled part, then either hands both rectangles to DrawSprite or stacks shadow, outline and face,
 * in that order, since later boxes cover earlier ones. DrawSprite keeps the texture of the last
 * sprite name and draws one quad, or up to nine when sliced.
 */
#include "engine/ui/Image.h"

#include "engine/core/AssetStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

// The part of `r` a fill of `amount` shows, from the origin side.
UIRect FillPart(UIRect r, FillMethod method, int32_t origin, float amount) {
    // The far origin moves the low edge up by what was cut: for x from -50 to 50, a quarter filled
    // from origin 1 is 25 wide and starts at -50 + 75 = 25.
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    const float full = r.size[axis];
    r.size[axis] = full * amount;
    if (origin != 0) r.min[axis] += full - r.size[axis];
    return r;
}

}  // namespace

void Image::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

void Image::Draw(DrawList& list, const UIDrawState& state) {
    // Clamped again because the field can be set without SetFillAmount; types other than Filled
    // ignore it.
    const float amount = imageType == ImageType::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0.0f) return;
    const UIRect full = state.rect;
    // Right to left, a row fills from the other side.
    const bool flip = state.rightToLeft && fillMethod == FillMethod::Horizontal;
    const UIRect r = amount < 1.0f ? FillPart(full, fillMethod, flip ? 1 - std::clamp(fillOrigin, 0, 1) : fillOrigin, amount) : full;
    // One screen pixel in canvas units; the floor avoids dividing by zero when the element is
    // scaled to nothing.
    const float pixel = 1.0f / std::max(state.pixelsPerUnit, 1e-4f);
    const glm::vec2 margin{pixel, pixel};

    if (shape == ImageShape::Sprite) {
        DrawSprite(list, state, full, r);
        return;
    }
    glm::vec2 half = r.size * 0.5f;
    float radius = 0.0f;
    if (shape == ImageShape::Circle) {
        radius = std::min(half.x, half.y);
        half = {radius, radius};
    } else if (shape == ImageShape::RoundedRect) {
        // Measured on the filled part: a bar 200 by 40 filled to a tenth is 20 wide, so a radius
        // of 24 drops to 10.
        radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    }
    const glm::vec2 centre = r.Center();
    auto box = [&](glm::vec2 at, glm::vec2 grow, const glm::vec4& tint) {
        glm::vec4 c = tint * StateTint();
        c.a *= state.alpha;
        if (c.a <= 0.0f) return;
        // The radius grows with the box, which keeps the ring evenly thick round corners: radius
        // 24 with an outline of 4 gives 28.
        list.AddRoundedBox(state.toScreen, at, {1, 0}, half + grow, radius + grow.x, margin, c);
    };
    // The shadow keeps its place on the canvas while the face sinks onto it.
    if (shadowColor.a > 0) box(centre + shadowOffset - state.displacement, {outlineWidth, outlineWidth}, shadowColor);
    if (outlineWidth > 0) box(centre, {outlineWidth, outlineWidth}, outlineColor);
    box(centre, {0, 0}, color);
}

void Image::DrawSprite(DrawList& list, const UIDrawState& state, const UIRect& full, const UIRect& shown) {
    // The name is recorded before loading, so a null texture is kept, not retried each frame,
    // until `sprite` changes.
    if (loadedSprite_ != sprite) {
        loadedSprite_ = sprite;
        AssetStore* assets = AssetStore::Current();
        texture_ = sprite.empty() || !assets ? nullptr : Texture::Load(assets->Root() / sprite);
    }
    if (!texture_) return;
    list.SetTexture(texture_.get());
    const glm::vec4 tint = DrawColor(state.alpha);
    if (imageType != ImageType::Sliced) {
        // A filled sprite is cut, not squeezed: the texture coordinates follow the shown part.
        const glm::vec2 uvLow = (shown.min - full.min) / full.size, uvHigh = (shown.Max() - full.min) / full.size;
        // v runs down the picture while y runs up, hence the flip: the lowest quarter of the
        // rectangle takes v from 0.75 to 1.
        list.AddSprite(state.toScreen, shown.min, shown.Max(), {uvLow.x, 1.0f - uvHigh.y}, {uvHigh.x, 1.0f - uvLow.y}, tint);
        return;
    }
    // Nine slices: corners keep their size, edges stretch one way, the middle both.
    const glm::vec2 picture{static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
    // Cuts are placed in canvas units through borderScale, but looked up in the texture in plain
    // sprite pixels.
    const float xs[4] = {full.min.x, full.min.x + border.x * borderScale, full.Max().x - border.z * borderScale, full.Max().x};
    const float ys[4] = {full.min.y, full.min.y + border.y * borderScale, full.Max().y - border.w * borderScale, full.Max().y};
    const float us[4] = {0.0f, border.x / picture.x, 1.0f - border.z / picture.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - border.y / picture.y, border.w / picture.y, 0.0f};  // the picture's top is v 0
    // Rows go from the bottom up, so vs[row + 1] is the smaller v; slices without area, such as
    // those of a zero border, are skipped.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row])
                list.AddSprite(state.toScreen, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row + 1]},
                               {us[column + 1], vs[row]}, tint);
}

}  // namespace engine
