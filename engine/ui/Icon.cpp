#include "engine/ui/Icon.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/UIFonts.h"

#include <algorithm>
#include <utility>

namespace engine {

void Icon::Draw(DrawList& list, const UIDrawState& state) {
    const auto codepoint = IconSet::Find(icon.name);
    Font* face = codepoint ? UIFonts::Get(FontStyle::Icon) : nullptr;
    if (!face) return;
    const Font::Glyph& g = face->GetGlyph(*codepoint);
    if (g.size.x <= 0) return;
    // The icon's em spans the rectangle's shorter side; its box (ink plus even padding) is centred.
    const float size = std::min(state.rect.size.x, state.rect.size.y) * scale;
    const glm::vec2 half = g.size * size * 0.5f;
    const glm::vec2 centre = state.rect.Center();
    // An arrow along the reading direction points the other way in a right-to-left layout.
    glm::vec2 uvMin = g.uvMin, uvMax = g.uvMax;
    if (state.rightToLeft && IconSet::IsDirectional(icon.name)) std::swap(uvMin.x, uvMax.x);
    list.AddGlyph(state.toScreen, centre - half, centre + half, uvMin, uvMax, DrawColor(state.alpha));
}

}  // namespace engine
