#include "engine/ui/TextLayout.h"

#include "engine/render/TextSegmenter.h"
#include "engine/render/TextShaper.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// Slack for widths that equal the box up to rounding.
constexpr float kTolerance = 0.01f;
// How far, in em, the width of a piece shaped inside its paragraph can be from its width shaped
// on its own.
constexpr float kShapingSlack = 0.25f;

bool IsMark(uint32_t c) {
    // Combining marks, joiners and variation selectors belong to the letter before them.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05C7) ||
           (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) || c == 0x200C || c == 0x200D ||
           (c >= 0x20D0 && c <= 0x20FF) || c == 0x3099 || c == 0x309A || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// The byte where [start, end) ends without its trailing spaces (a line's spaces hang past its edge).
size_t TrimmedEnd(std::string_view text, size_t start, size_t end) {
    while (end > start) {
        if (text[end - 1] == ' ') {
            --end;
        } else if (end - start >= 3 && text.substr(end - 3, 3) == "\xE3\x80\x80") {  // the ideographic space
            end -= 3;
        } else {
            break;
        }
    }
    return end;
}

class LineBreaker {
public:
    LineBreaker(Font& font, float fontSize, TextLayout::Result& out) : font_(font), fontSize_(fontSize), out_(out) {}

    // `maxWidth` < 0: the whole paragraph is one line.
    void Paragraph(std::string_view paragraph, float maxWidth) {
        rightToLeft_ = TextSegmenter::IsRightToLeft(paragraph);
        if (maxWidth < 0 || paragraph.empty()) {
            Push(paragraph, 0, paragraph.size());
            return;
        }
        Measure(paragraph);
        const float limit = (maxWidth + kTolerance) / fontSize_;
        characters_ = TextSegmenter::CharacterStarts(paragraph);
        nextCharacter_ = 0;
        size_t start = 0;
        fitting_.clear();  // the breaks after `start` at which the line fits
        const std::vector<size_t> breaks = TextSegmenter::LineBreaks(paragraph);
        for (size_t k = 0; k < breaks.size();) {
            if (PieceFits(paragraph, start, breaks[k], limit)) {
                fitting_.push_back(breaks[k++]);
            } else if (!fitting_.empty()) {
                start = PushFitting(paragraph, start, limit);
            } else {
                start = CutBetweenCharacters(paragraph, start, breaks[k], limit);
            }
        }
        while (start < paragraph.size()) start = fitting_.empty() ? PushAll(paragraph, start) : PushFitting(paragraph, start, limit);
    }

private:
    // Each byte that starts a cluster gets the advance of the glyphs drawn for it, so that the
    // width of any piece of the paragraph is a difference of two running sums.
    void Measure(std::string_view paragraph) {
        advanceBefore_.assign(paragraph.size() + 1, 0.0f);
        for (const TextSegmenter::Run& run : TextSegmenter::VisualRuns(paragraph, rightToLeft_))
            for (const Item& item : Items(paragraph, run.start, run.end)) {
                shaped_.clear();
                TextShaper::Shape(*item.font, paragraph, item.start, item.end, run.rightToLeft, shaped_);
                const float scale = ScaleOf(*item.font);
                for (const TextShaper::Glyph& g : shaped_) advanceBefore_[g.cluster + 1] += g.advance * scale;
            }
        for (size_t i = 1; i < advanceBefore_.size(); ++i) advanceBefore_[i] += advanceBefore_[i - 1];
    }

    float Width(std::string_view paragraph, size_t start, size_t end) const {
        return advanceBefore_[TrimmedEnd(paragraph, start, end)] - advanceBefore_[start];
    }

    // Whether [start, end) fits on one line. Near the limit the piece is shaped on its own: at its
    // ends it can be wider or narrower than inside the paragraph (a joined letter takes its final
    // form, a kerning pair across the break is gone).
    bool PieceFits(std::string_view paragraph, size_t start, size_t end, float limit) {
        const float width = Width(paragraph, start, end);
        if (width > limit + kShapingSlack) return false;
        if (width < limit - kShapingSlack) return true;
        return LineWidth(paragraph.substr(start, end - start)) <= limit;
    }

    // Ends the line at the last fitting break, or an earlier one where the line shaped on its own
    // is wider than by the paragraph's measure; the breaks after it stay for the next line.
    size_t PushFitting(std::string_view paragraph, size_t start, float limit) {
        size_t count = fitting_.size();
        const auto fitsAlone = [&](size_t end) { return LineWidth(paragraph.substr(start, end - start)) <= limit; };
        while (count > 1 && !fitsAlone(fitting_[count - 1])) --count;
        const size_t end = fitting_[count - 1];
        fitting_.erase(fitting_.begin(), fitting_.begin() + static_cast<std::ptrdiff_t>(count));
        // Not even the first piece fits on its own: it is cut between its characters.
        if (!fitsAlone(end)) return CutBetweenCharacters(paragraph, start, end, limit, true);
        Push(paragraph, start, end);
        return end;
    }

    size_t PushAll(std::string_view paragraph, size_t start) {
        Push(paragraph, start, paragraph.size());
        return paragraph.size();
    }

    // A piece with no break in it that is wider than the whole width: lines of as many whole
    // characters as fit (at least one). Returns where the rest, which fits, starts.
    // With `toTheEnd` the whole piece is laid out, the rest as a line of its own.
    size_t CutBetweenCharacters(std::string_view paragraph, size_t start, size_t end, float limit, bool toTheEnd = false) {
        out_.cutWords = true;
        while (nextCharacter_ < characters_.size() && characters_[nextCharacter_] <= start) ++nextCharacter_;
        while (nextCharacter_ < characters_.size() && characters_[nextCharacter_] <= end &&
               !PieceFits(paragraph, start, end, limit)) {
            // characters_[last] ends the longest piece from `start` that fits, one character at least.
            size_t last = nextCharacter_;
            while (last + 1 < characters_.size() && characters_[last + 1] <= end &&
                   PieceFits(paragraph, start, characters_[last + 1], limit))
                ++last;
            while (last > nextCharacter_ && LineWidth(paragraph.substr(start, characters_[last] - start)) > limit) --last;
            Push(paragraph, start, characters_[last]);
            start = characters_[last];
            nextCharacter_ = last + 1;
        }
        if (toTheEnd && start < end) {
            Push(paragraph, start, end);
            return end;
        }
        return start;
    }

    float ScaleOf(const Font& font) const { return &font == &font_ ? 1.0f : font_.DesignEm() / font.DesignEm(); }

    struct Item {
        size_t start, end;
        Font* font;
    };
    // Pieces of [start, end) that one font of the face's chain draws: each character in the face
    // itself when it has it, else in the first fallback that has it; a mark stays with its letter.
    std::vector<Item> Items(std::string_view text, size_t start, size_t end) {
        std::vector<Item> items;
        for (size_t at = start; at < end;) {
            const size_t from = at;
            const uint32_t c = Utf8::Next(text, at);
            Font* font = nullptr;
            if (!items.empty() && IsMark(c) && items.back().font->HasGlyph(c)) font = items.back().font;
            if (!font) font = font_.FontFor(c);
            if (!font) {
                font = &font_;
                if (std::find(out_.missing.begin(), out_.missing.end(), c) == out_.missing.end()) out_.missing.push_back(c);
            }
            if (!items.empty() && items.back().font == font)
                items.back().end = at;
            else
                items.push_back({from, at, font});
        }
        return items;
    }

    // The characters [start, end) of the paragraph as one line, shaped in the order they show.
    void Push(std::string_view paragraph, size_t start, size_t end) {
        TextLayout::Line line;
        const std::string_view text = paragraph.substr(start, TrimmedEnd(paragraph, start, end) - start);
        line.text = std::string(text);
        line.width = Place(text, &line.glyphs);
        line.rightToLeft = rightToLeft_;
        out_.lines.push_back(std::move(line));
    }

    // The width of `text` as one line, in em units, as Width measures.
    float LineWidth(std::string_view text) { return Place(text.substr(0, TrimmedEnd(text, 0, text.size())), nullptr) / fontSize_; }

    // Shapes one line's runs in the order they show, placing its glyphs when asked; gives its width.
    float Place(std::string_view text, std::vector<TextLayout::PlacedGlyph>* glyphs) {
        float pen = 0;
        for (const TextSegmenter::Run& run : TextSegmenter::VisualRuns(text, rightToLeft_)) {
            std::vector<Item> items = Items(text, run.start, run.end);
            if (run.rightToLeft) std::reverse(items.begin(), items.end());
            for (const Item& item : items) {
                shaped_.clear();
                TextShaper::Shape(*item.font, text, item.start, item.end, run.rightToLeft, shaped_);
                const float scale = ScaleOf(*item.font);
                for (const TextShaper::Glyph& g : shaped_) {
                    if (glyphs)
                        glyphs->push_back(
                            {&item.font->GlyphAt(g.index), (pen + g.x * scale) * fontSize_, g.y * scale * fontSize_, scale});
                    pen += g.advance * scale;
                }
            }
        }
        return pen * fontSize_;
    }

    Font& font_;
    float fontSize_;
    TextLayout::Result& out_;
    bool rightToLeft_ = false;
    std::vector<float> advanceBefore_;
    std::vector<size_t> characters_;
    std::vector<size_t> fitting_;
    size_t nextCharacter_ = 0;
    std::vector<TextShaper::Glyph> shaped_;
};

}  // namespace

TextLayout::Result TextLayout::Wrap(Font& font, const std::string& designed, float fontSize, float lineSpacing, float maxWidth,
                                    bool wrap) {
    const std::string text = Utf8::Sanitized(designed);
    Result result;
    result.fontSize = fontSize;
    LineBreaker breaker(font, fontSize, result);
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
    if (r.cutWords || r.height > box.y + kTolerance) return false;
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
