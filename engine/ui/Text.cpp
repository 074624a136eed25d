#include "engine/ui/Text.h"

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/UIFonts.h"

#include <algorithm>

namespace engine {
namespace {

// The glyph atlas's distance field spans this much of its 0..1 range per baked pixel, and bakes
// this many pixels to an em: an outline's width in canvas units becomes a bolder edge with these.
constexpr float kDistancePerBakePixel = 128.0f / Font::kDistanceRange / 255.0f;
constexpr float kBakePixelsPerEm = 48.0f;
// Upper limit for an outline's boldness: wider outlines stop growing here.
constexpr float kMaxBolder = 0.45f;

// Whether a box of the label's frame lies wholly more than a screen's height above or below the
// screen: the lines of a long text that overflows its label far cost nothing to draw.
bool FarOffScreen(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max) {
    const float height = static_cast<float>(Screen::Height());
    bool above = true, below = true;
    for (const glm::vec2 corner : {min, max, glm::vec2(min.x, max.y), glm::vec2(max.x, min.y)}) {
        const float y = (toScreen * glm::vec3(corner, 1.0f)).y;
        above = above && y > 2.0f * height;
        below = below && y < -height;
    }
    return above || below;
}

// Anchors count row by row from the upper left, so 5 is column 2 of row 1.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

const TextLayout::Result& Text::LayoutFor(const UIRect& rect) {
    Font* face = UIFonts::Get(font);
    const TextLayout::Key& k = layoutKey_;
    // Compared in place: a long text is not copied every frame to find that nothing changed.
    const uint64_t chain = face ? face->ChainVersion() : 0;
    const bool same = k.text == text && k.font == face && k.chain == chain && k.fontSize == fontSize && k.lineSpacing == lineSpacing &&
                      k.width == rect.size.x && k.height == rect.size.y && k.wrap == wrap && k.bestFit == bestFit &&
                      k.minSize == minSize && k.maxSize == maxSize && k.shaping == TextShaper::Version();
    if (!same) {
        layoutKey_ = {text, face, chain, fontSize, lineSpacing, rect.size.x, rect.size.y, wrap, bestFit, minSize, maxSize,
                      TextShaper::Version()};
        layout_ = face ? TextLayout::Layout(*face, layoutKey_) : TextLayout::Result{};
    }
    return layout_;
}

float Text::PreferredWidth() {
    Font* face = UIFonts::Get(font);
    if (!face) return 0;
    float widest = 0;
    // Measures at `fontSize`, without best fit, and leaves the cached layout alone.
    for (const TextLayout::Line& line : TextLayout::Wrap(*face, text, fontSize, lineSpacing, -1, false).lines)
        widest = std::max(widest, line.width);
    return widest;
}

void Text::Draw(DrawList& list, const UIDrawState& state) {
    Font* face = UIFonts::Get(font);
    // A screen waits a moment for a font on its way rather than show its texts twice.
    if (!face || text.empty() || UIFonts::Waiting()) return;
    const TextLayout::Result& layout = LayoutFor(state.rect);
    const float size = layout.fontSize;
    if (size <= 0 || layout.lines.empty()) return;
    const UIRect& r = state.rect;
    const float lineHeight = lineSpacing * size;
    // Right to left, a label aligned to the left is aligned to where its lines start: the right.
    const int row = Row(alignment), column = state.rightToLeft ? 2 - Column(alignment) : Column(alignment);
    const float blockTop = row == 0 ? r.Max().y : row == 1 ? r.Center().y + layout.height * 0.5f : r.min.y + layout.height;

    auto emit = [&](glm::vec2 offset, const glm::vec4& color, float bolder) {
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLayout::Line& line = layout.lines[i];
            // Each line's capitals sit in the middle of its line box.
            const float baseline = blockTop - (static_cast<float>(i) + 0.5f) * lineHeight - face->CapHeight() * size * 0.5f + offset.y;
            const float start = (column == 0 ? r.min.x : column == 1 ? r.Center().x - line.width * 0.5f : r.Max().x - line.width) + offset.x;
            if (FarOffScreen(state.toScreen, {start, baseline - lineHeight}, {start + line.width, baseline + lineHeight})) continue;
            for (const TextLayout::PlacedGlyph& placed : line.glyphs) {
                const Font::Glyph& g = *placed.glyph;
                if (g.size.x <= 0) continue;
                const float em = size * placed.scale;
                const glm::vec2 topLeft{start + placed.x + g.offset.x * em, baseline + placed.y + g.offset.y * em};
                list.AddGlyph(state.toScreen, {topLeft.x, topLeft.y - g.size.y * em}, {topLeft.x + g.size.x * em, topLeft.y},
                              g.uvMin, g.uvMax, color, bolder);
            }
        }
    };

    glm::vec4 under = effectColor;
    under.a *= state.alpha * StateTint().a;
    if (under.a > 0) {
        if (effect == TextEffect::Shadow) emit(effectDistance, under, 0.0f);
        if (effect == TextEffect::Outline) {
            const float bolder = std::abs(effectDistance.x) / size * kBakePixelsPerEm * kDistancePerBakePixel;
            emit({0, 0}, under, std::min(bolder, kMaxBolder));
        }
    }
    emit({0, 0}, DrawColor(state.alpha), 0.0f);
}

}  // namespace engine
