/*
 * Lays text out in local units with y upwards and emits one quad per visible glyph. Text is split
 * at newlines, each line is decoded to code points, and a pen moves along the baseline by kerning
 * and advance. Measuring uses the same line split, so callers can size a block before adding it.
 */
#include "engine/render/TextQuads.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The views point into `text`, which must outlive them. Empty lines are kept, so "a\n" gives two
// lines and empty text gives one.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

float AlignmentFactor(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left: return 0.0f;
        case TextAlignment::Center: return 0.5f;
        case TextAlignment::Right: return 1.0f;
    }
    return 0.5f;
}

}  // namespace

float TextQuads::WidestLine(Font& font, std::string_view text, float fontSize) {
    float widest = 0;
    for (std::string_view line : SplitLines(text)) widest = std::max(widest, font.MeasureWidth(line) * fontSize);
    return widest;
}

void TextQuads::Add(DrawList& list, Font& font, const glm::mat3& toWorld, std::string_view text, float fontSize,
                     TextAlignment alignment, const glm::vec4& color) {
    const std::vector<std::string_view> lines = SplitLines(text);
    // With 3 lines, size 2 and cap height 0.7 the baselines are 1.3, -0.7 and -2.7, so the middle
    // line's capitals span -0.7 to 0.7 around the origin.
    const float firstBaseline = (static_cast<float>(lines.size()) - 1.0f) * 0.5f * fontSize - font.CapHeight() * 0.5f * fontSize;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float baseline = firstBaseline - static_cast<float>(i) * fontSize;
        float pen = -font.MeasureWidth(lines[i]) * fontSize * AlignmentFactor(alignment);
        uint32_t previous = 0;
        for (uint32_t c : Utf8::Decode(lines[i])) {
            // Zero means no previous character, so kerning never carries over from the line
            // before.
            if (previous) pen += font.Kerning(previous, c) * fontSize;
            const Font::Glyph& g = font.GetGlyph(c);
            // A glyph without width, such as a space, needs no quad but still advances the pen.
            if (g.size.x > 0) {
                const glm::vec2 topLeft{pen + g.offset.x * fontSize, baseline + g.offset.y * fontSize};
                const glm::vec2 min{topLeft.x, topLeft.y - g.size.y * fontSize};
                const glm::vec2 max{topLeft.x + g.size.x * fontSize, topLeft.y};
                list.AddGlyph(toWorld, min, max, g.uvMin, g.uvMax, color);
            }
            pen += g.advance * fontSize;
            previous = c;
        }
    }
}

}  // namespace engine
