#pragma once
// A text label in a UI rectangle: the display face for titles and numbers, the body face for
// running text (Cyrillic and other scripts fall back to a face that has them, never boxes).
// Lines break at spaces to fit the width when `wrap` is on; best fit picks the largest size from
// `minSize` to `maxSize` at which the whole text fits the rectangle. An outline or a drop shadow
// is drawn under the letters. All of it goes through the one glyph atlas.
//
//   {"type": "Text", "fields": {"text": "LEVEL 3", "font": "Display", "fontSize": 96,
//                               "alignment": "MiddleCenter", "effect": "Shadow"}}
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {

enum class TextEffect { None, Outline, Shadow };
GF_ENUM_NAMES(TextEffect, None, Outline, Shadow)

class Text : public Graphic {
    GF_TYPE(Text, Graphic)
public:
    static void DeclareFields(Fields<Text>& f) {
        f("text", &Text::text)("font", &Text::font)("fontSize", &Text::fontSize)("alignment", &Text::alignment)
         ("wrap", &Text::wrap)("bestFit", &Text::bestFit)("minSize", &Text::minSize)("maxSize", &Text::maxSize)
         ("lineSpacing", &Text::lineSpacing)("effect", &Text::effect)("effectColor", &Text::effectColor)
         ("effectDistance", &Text::effectDistance);
    }

    // UTF-8; "\n" breaks a line.
    std::string text;
    FontStyle font = FontStyle::Body;
    // The em size in canvas units.
    float fontSize = 48.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 16.0f;
    float maxSize = 120.0f;
    // Line height in em.
    float lineSpacing = 1.15f;
    TextEffect effect = TextEffect::None;
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.35f};
    // Shadow: its offset in canvas units; Outline: its width is x.
    glm::vec2 effectDistance{0.0f, -6.0f};

    // A label lets presses through to what is beneath (the course under a score) unless its
    // raycastTarget is set.
    Text() { raycastTarget = false; }

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }

    // The lines and size as last drawn (or laid out for `rect` now), for layout decisions.
    const TextLayout::Result& LayoutFor(const UIRect& rect);
    // Width the text needs on one line at `fontSize`, in canvas units.
    float PreferredWidth();

    void Draw(DrawList& list, const UIDrawState& state) override;

private:
    TextLayout::Result layout_;
    TextLayout::Key layoutKey_;
};

}  // namespace engine
