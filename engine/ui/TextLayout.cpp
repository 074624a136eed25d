#include "engine/ui/TextLayout.h"

#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// Slack for widths that equal the box up to rounding.
constexpr float kTolerance = 0.01f;

// One character of a paragraph, measured once.
struct Measured {
    size_t byte;                   // where it starts in the paragraph
    const Font::Glyph* glyph;
    float pen, end;                // where it is drawn and where the next starts, em from the paragraph's start
    bool space;
};

class LineBreaker {
public:
    LineBreaker(Font& font, float fontSize, std::vector<TextLayout::Line>& out)
        : font_(font), fontSize_(fontSize), out_(out) {}

    // `maxWidth` < 0: the whole paragraph is one line.
    void Paragraph(std::string_view paragraph, float maxWidth) {
        Measure(paragraph);
        const size_t count = chars_.size();
        if (maxWidth < 0 || count == 0) {
            Push(paragraph, 0, count);
            return;
        }
        const float limit = (maxWidth + kTolerance) / fontSize_;
        size_t start = 0;
        std::optional<size_t> lastSpace;  // the first space of the line's last run of spaces, where it can break
        for (size_t i = 0; i < count; ++i) {
            if (chars_[i].space) {
                // Spaces may hang past the edge: they are where lines break.
                if (i > start && !chars_[i - 1].space) lastSpace = i;
                continue;
            }
            while (i > start && chars_[i].end - chars_[start].pen > limit) {
                if (lastSpace) {
                    Push(paragraph, start, *lastSpace);
                    start = *lastSpace + 1;
                    while (start < i && chars_[start].space) ++start;
                    lastSpace.reset();
                } else {
                    // A word wider than the whole width breaks before the letter that does not fit.
                    Push(paragraph, start, i);
                    start = i;
                }
            }
        }
        Push(paragraph, start, count);
    }

private:
    void Measure(std::string_view paragraph) {
        chars_.clear();
        float pen = 0;
        uint32_t previous = 0;
        for (size_t at = 0; at < paragraph.size();) {
            const size_t byte = at;
            const uint32_t c = Utf8::Next(paragraph, at);
            if (previous) pen += font_.Kerning(previous, c);
            const Font::Glyph& glyph = font_.GetGlyph(c);
            chars_.push_back({byte, &glyph, pen, pen + glyph.advance, c == ' '});
            pen += glyph.advance;
            previous = c;
        }
    }

    // The characters [first, last) of the paragraph as one line.
    void Push(std::string_view paragraph, size_t first, size_t last) {
        TextLayout::Line line;
        if (first < last) {
            const size_t from = chars_[first].byte, to = last < chars_.size() ? chars_[last].byte : paragraph.size();
            line.text = std::string(paragraph.substr(from, to - from));
            const float origin = chars_[first].pen;
            line.width = (chars_[last - 1].end - origin) * fontSize_;
            line.glyphs.reserve(last - first);
            for (size_t k = first; k < last; ++k) line.glyphs.push_back({chars_[k].glyph, (chars_[k].pen - origin) * fontSize_});
        }
        out_.push_back(std::move(line));
    }

    Font& font_;
    float fontSize_;
    std::vector<TextLayout::Line>& out_;
    std::vector<Measured> chars_;
};

}  // namespace

TextLayout::Result TextLayout::Wrap(Font& font, const std::string& text, float fontSize, float lineSpacing, float maxWidth,
                                    bool wrap) {
    Result result;
    result.fontSize = fontSize;
    LineBreaker breaker(font, fontSize, result.lines);
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        const std::string_view paragraph = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        breaker.Paragraph(paragraph, wrap ? maxWidth : -1);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    result.height = static_cast<float>(result.lines.size()) * lineSpacing * fontSize;
    return result;
}

namespace {
bool Fits(const TextLayout::Result& r, glm::vec2 box) {
    if (r.height > box.y + kTolerance) return false;
    return std::all_of(r.lines.begin(), r.lines.end(), [&](const TextLayout::Line& l) { return l.width <= box.x + kTolerance; });
}
}  // namespace

TextLayout::Result TextLayout::BestFit(Font& font, const std::string& text, float minSize, float maxSize, float lineSpacing,
                                       glm::vec2 box, bool wrap) {
    int low = std::max(1, static_cast<int>(std::ceil(minSize)));
    int high = std::max(low, static_cast<int>(std::floor(maxSize)));
    auto at = [&](int size) {
        Result r = Wrap(font, text, static_cast<float>(size), lineSpacing, box.x, wrap);
        r.fits = Fits(r, box);
        return r;
    };
    Result best = at(low);
    if (!best.fits) return best;
    // Larger sizes need more room: the largest that fits is found by halving.
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        Result r = at(middle);
        if (r.fits) {
            low = middle;
            best = std::move(r);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

TextLayout::Result TextLayout::Layout(Font& font, const Key& key) {
    const glm::vec2 box{key.width, key.height};
    if (key.bestFit) return BestFit(font, key.text, key.minSize, key.maxSize, key.lineSpacing, box, key.wrap);
    Result r = Wrap(font, key.text, key.fontSize, key.lineSpacing, key.width, key.wrap);
    r.fits = Fits(r, box);
    return r;
}

}  // namespace engine
