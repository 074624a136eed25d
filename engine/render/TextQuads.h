#pragma once
// Lines of text laid out as glyph quads: lines one font size apart, the block centred vertically
// on the origin of `toWorld` (each line on its cap height), aligned horizontally by `alignment`.
// Used by world labels and by screen overlays.
#include "engine/render/TextLabel.h"

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include <string_view>

namespace engine {

class DrawList;
class Font;

class TextQuads {
public:
    // Width of the widest line, in the units of `fontSize`.
    static float WidestLine(Font& font, std::string_view text, float fontSize);
    static void Add(DrawList& list, Font& font, const glm::mat3& toWorld, std::string_view text, float fontSize,
                    TextAlignment alignment, const glm::vec4& color);
    // The placement of text drawn straight in screen pixels, at `position`.
    static glm::mat3 At(glm::vec2 position) {
        glm::mat3 m(1.0f);
        m[2] = glm::vec3(position, 1.0f);
        return m;
    }
};

}  // namespace engine
