#pragma once
// Lays UTF-8 text out in a rectangle: lines broken at spaces to fit a width (a word longer than
// the width breaks between letters), explicit "\n" breaks, and the best-fit size search. Each line
// keeps its glyphs with their pen positions, so drawing a laid-out text measures nothing again.
// Pure CPU over a Font's metrics, so that tests and benchmarks need no GL.
//
// Cost: one pass over the text per layout (each character is measured once, and a line is cut
// from positions already known), and best fit lays out once per halving of the size range, so a
// 50 KB text or a 100 000-letter word lays out in milliseconds and is drawn from the cache after.
#include "engine/render/Font.h"
#include "engine/ui/UIRect.h"

#include <string>
#include <vector>

namespace engine {

class TextLayout {
public:
    struct PlacedGlyph {
        const Font::Glyph* glyph = nullptr;  // kept by its font for the whole run
        float x = 0;                         // pen position from the line's start, canvas units
    };
    struct Line {
        std::string text;
        float width = 0;  // canvas units at the laid-out size
        std::vector<PlacedGlyph> glyphs;
    };
    struct Result {
        std::vector<Line> lines;
        float fontSize = 0;  // the size used (best fit may pick another than asked)
        float height = 0;    // all lines, canvas units
        bool fits = true;    // the block fits the rectangle
    };
    // What a layout depends on, so that a label lays out again only when one of these changes.
    struct Key {
        std::string text;
        const Font* font = nullptr;
        float fontSize = 0, lineSpacing = 0, width = -1, height = -1;
        bool wrap = false, bestFit = false;
        float minSize = 0, maxSize = 0;
        bool operator==(const Key&) const = default;
    };

    // Breaks `text` into lines at `fontSize`; `maxWidth` < 0 or `wrap` false keeps each paragraph on one line.
    static Result Wrap(Font& font, const std::string& text, float fontSize, float lineSpacing, float maxWidth, bool wrap);
    // The largest whole size from `minSize` to `maxSize` at which the wrapped text fits `box`
    // (the smallest, marked not fitting, when none does).
    static Result BestFit(Font& font, const std::string& text, float minSize, float maxSize, float lineSpacing,
                          glm::vec2 box, bool wrap);
    static Result Layout(Font& font, const Key& key);
};

}  // namespace engine
