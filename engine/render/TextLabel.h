#pragma once
// A line of text in the world (gate labels, the start and rope counters), drawn from the font
// atlas. The text sits centred vertically on the object; `alignment` places it horizontally.
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

enum class TextAlignment { Left, Center, Right };
GF_ENUM_NAMES(TextAlignment, Left, Center, Right)

class TextLabel : public Renderer {
    GF_TYPE(TextLabel, Renderer)
public:
    static void DeclareFields(Fields<TextLabel>& f) {
        f("text", &TextLabel::text)("fontSize", &TextLabel::fontSize)("alignment", &TextLabel::alignment);
    }

    // UTF-8; characters the font lacks show as a box.
    std::string text;
    // Height of a line, in world units.
    float fontSize = 1.0f;
    TextAlignment alignment = TextAlignment::Center;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& Text() const { return text; }

    void Draw(DrawList& list, const DrawContext& context) override;
};

}  // namespace engine
