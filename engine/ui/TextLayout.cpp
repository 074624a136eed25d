/*
 * Turns a string into measured lines and a block height, and tells whether that block fits a box.
 * Layout reads a Key and either searches for a size with BestFit or wraps once at the asked size.
 * Both ways end in Wrap, which cuts the text at newlines and gives each paragraph to a LineBreaker
 * that appends straight to the result's lines. The font measures per em, so every width is
 * multiplied by the size, and a new size means a new wrap.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Slack for widths that equal the box up to rounding.
constexpr float kTolerance = 0.01f;

// Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut before one would split a letter.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

class LineBreaker {
public:
    LineBreaker(Font& font, float fontSize, float maxWidth, std::vector<TextLayout::Line>& out)
        : font_(font), fontSize_(fontSize), maxWidth_(maxWidth), out_(out) {}

    float Width(std::string_view text) const { return font_.MeasureWidth(text) * fontSize_; }

    // Greedy: a word joins the line while the joined text fits. The `<=` lets an empty paragraph
    // through once, so a blank line is still pushed and keeps its height.
    void Paragraph(std::string_view paragraph) {
        std::string current;
        size_t start = 0;
        while (start <= paragraph.size()) {
            size_t end = paragraph.find(' ', start);
            if (end == std::string_view::npos) end = paragraph.size();
            const std::string_view word = paragraph.substr(start, end - start);
            // Leading spaces vanish because an empty line takes the word without a space; double
            // spaces inside a line stay.
            std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
            if (Width(candidate) <= maxWidth_ + kTolerance) {
                current = std::move(candidate);
            } else {
                if (!current.empty()) Push(current);
                // A word that fits by itself comes back whole. The rest stays open, so the next
                // word can still join it.
                current = BreakLongWord(word);
            }
            start = end + 1;
        }
        Push(current);
    }

private:
    // Lines of a word wider than the whole width, cut between letters; returns the rest.
    std::string BreakLongWord(std::string_view word) {
        std::string line;
        for (size_t i = 0; i < word.size();) {
            size_t next = i + 1;
            while (next < word.size() && IsContinuationByte(word[next])) ++next;
            const std::string_view letter = word.substr(i, next - i);
            // The empty test puts at least one letter on each line, even in a box narrower than a
            // letter.
            if (!line.empty() && Width(line + std::string(letter)) > maxWidth_ + kTolerance) {
                Push(line);
                line.clear();
            }
            line += letter;
            i = next;
        }
        return line;
    }

    void Push(const std::string& text) {
        const float width = Width(text);
        out_.push_back({text, width});
    }

    Font& font_;
    float fontSize_, maxWidth_;
    std::vector<TextLayout::Line>& out_;
};

}  // namespace

TextLayout::Result TextLayout::Wrap(Font& font, const std::string& text, float fontSize, float lineSpacing, float maxWidth,
                                    bool wrap) {
    Result result;
    result.fontSize = fontSize;
    LineBreaker breaker(font, fontSize, maxWidth, result.lines);
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        // "A\n" gives two lines, "A" and an empty one; empty text gives one. At size 48 and
        // spacing 1.15, two lines are 110.4 high.
        const std::string_view paragraph = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrap && maxWidth >= 0)
            breaker.Paragraph(paragraph);
        else
            result.lines.push_back({std::string(paragraph), breaker.Width(paragraph)});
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
    // Fractions round inward, 16.5 to 17 and 120.9 to 120, and a maximum below the minimum is
    // raised to it.
    int low = std::max(1, static_cast<int>(std::ceil(minSize)));
    int high = std::max(low, static_cast<int>(std::floor(maxSize)));
    auto at = [&](int size) {
        Result r = Wrap(font, text, static_cast<float>(size), lineSpacing, box.x, wrap);
        r.fits = Fits(r, box);
        return r;
    };
    Result best = at(low);
    // From here on `best` holds a size that fits, so the search can only improve it.
    if (!best.fits) return best;
    // Larger sizes need more room: the largest that fits is found by halving.
    while (low < high) {
        // Rounds up: with 16 and 17 left it tries 17. Rounding down would try 16 again and never
        // end.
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
