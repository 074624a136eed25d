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
        std::optional<size_t> fits;  // the last break at which the current line still fits
        const std::vector<size_t> breaks = TextSegmenter::LineBreaks(paragraph);
        for (size_t k = 0; k < breaks.size();) {
            if (Width(paragraph, start, breaks[k]) <= limit) {
                fits = breaks[k++];
            } else if (fits) {
                Push(paragraph, start, *fits);
                start = *fits;
                fits.reset();
            } else {
                start = CutBetweenCharacters(paragraph, start, breaks[k], limit);
            }
        }
        if (start < paragraph.size()) Push(paragraph, start, paragraph.size());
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

    // A piece with no break in it that is wider than the whole width: lines of as many whole
    // characters as fit (at least one). Returns where the rest, which fits, starts.
    size_t CutBetweenCharacters(std::string_view paragraph, size_t start, size_t end, float limit) {
        while (nextCharacter_ < characters_.size() && characters_[nextCharacter_] <= start) ++nextCharacter_;
        size_t lastFit = start;
        for (; nextCharacter_ < characters_.size() && characters_[nextCharacter_] <= end; ++nextCharacter_) {
            const size_t at = characters_[nextCharacter_];
            if (Width(paragraph, start, at) > limit && lastFit > start) {
                out_.cutWords = true;
                Push(paragraph, start, lastFit);
                start = lastFit;
                if (Width(paragraph, start, end) <= limit) return start;
            }
            lastFit = at;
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
        float pen = 0;
        for (const TextSegmenter::Run& run : TextSegmenter::VisualRuns(text, rightToLeft_)) {
            std::vector<Item> items = Items(text, run.start, run.end);
            if (run.rightToLeft) std::reverse(items.begin(), items.end());
            for (const Item& item : items) {
                shaped_.clear();
                TextShaper::Shape(*item.font, text, item.start, item.end, run.rightToLeft, shaped_);
                const float scale = ScaleOf(*item.font);
                for (const TextShaper::Glyph& g : shaped_) {
                    line.glyphs.push_back(
                        {&item.font->GlyphAt(g.index), (pen + g.x * scale) * fontSize_, g.y * scale * fontSize_, scale});
                    pen += g.advance * scale;
                }
            }
        }
        line.width = pen * fontSize_;
        line.rightToLeft = rightToLeft_;
        out_.lines.push_back(std::move(line));
    }

    Font& font_;
    float fontSize_;
    TextLayout::Result& out_;
    bool rightToLeft_ = false;
    std::vector<float> advanceBefore_;
    std::vector<size_t> characters_;
    size_t nextCharacter_ = 0;
    std::vector<TextShaper::Glyph> shaped_;
};

}  // namespace

TextLayout::Result TextLayout::Wrap(Font& font, const std::string& text, float fontSize, float lineSpacing, float maxWidth,
                                    bool wrap) {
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
