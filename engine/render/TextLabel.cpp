/*
 * Draws a label by handing its text to the shared glyph layout, once a font, some text and a
 * positive size are present and the visibility test passes.
 */
#include "engine/render/TextLabel.h"

#include "engine/render/TextQuads.h"

#include <algorithm>

namespace engine {

void TextLabel::Draw(DrawList& list, const DrawContext& context) {
    Font* font = context.font;
    if (!font || text.empty() || fontSize <= 0) return;
    const glm::mat3 toWorld = DrawContext::ToWorld(GetTransform());
    const float lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    // The radius takes the full width, not half, because left or right alignment puts the whole
    // line on one side of the origin.
    if (!context.Visible(toWorld, {0, 0}, TextQuads::WidestLine(*font, text, fontSize) + lines * fontSize)) return;
    TextQuads::Add(list, *font, toWorld, text, fontSize, alignment, color);
}

}  // namespace engine
