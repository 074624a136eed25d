// Text as a translator or a player's name can bring it, random Unicode: filling its placeholders
// never throws and stays bounded in size; its break and bidi positions are in order and cover the
// text; laid out (shaped, broken, mirrored) at a size and width the input picks, every line but
// one that holds a single character fits the width, the lines keep the text's characters in
// order, and best fit stays within its sizes.
#include "engine/core/AssetStore.h"
#include "engine/render/Font.h"
#include "engine/render/TextSegmenter.h"
#include "engine/render/Utf8.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIFonts.h"
#include "game/util/TextFormat.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cmath>

namespace {

void CheckSegments(const std::string& text) {
    const auto breaks = engine::TextSegmenter::LineBreaks(text);
    if (!std::is_sorted(breaks.begin(), breaks.end()) || (!breaks.empty() && (breaks.front() == 0 || breaks.back() != text.size())))
        fuzz::Finding("line breaks out of order or not ending at the text's end");
    const auto starts = engine::TextSegmenter::CharacterStarts(text);
    if (starts.empty() || starts.front() != 0 || !std::is_sorted(starts.begin(), starts.end()) ||
        (!text.empty() && starts.back() != text.size()))
        fuzz::Finding("character starts out of order or not covering the text");
    for (const bool rightToLeft : {false, true}) {
        auto runs = engine::TextSegmenter::VisualRuns(text, rightToLeft);
        std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
        size_t at = 0;
        for (const auto& run : runs) {
            if (run.start != at || run.end <= run.start) fuzz::Finding("bidi runs that do not cover the line once");
            at = run.end;
        }
        if (at != text.size()) fuzz::Finding("bidi runs that stop before the line's end");
    }
}

void CheckLayout(engine::Font& font, const std::string& text, float size, float width, bool bestFit) {
    const engine::TextLayout::Result r = bestFit ? engine::TextLayout::BestFit(font, text, 8, size, 1.1f, {width, width}, true)
                                                 : engine::TextLayout::Wrap(font, text, size, 1.1f, width, true);
    if (r.lines.empty()) fuzz::Finding("a layout without lines");
    if (bestFit && (r.fontSize < 8 || r.fontSize > std::max(8.0f, std::floor(size)))) fuzz::Finding("best fit left its sizes");
    const std::string read = engine::Utf8::Sanitized(text);
    size_t kept = 0;
    for (const auto& line : r.lines) {
        if (!std::isfinite(line.width)) fuzz::Finding("a line of no finite width");
        for (const auto& glyph : line.glyphs)
            if (!glyph.glyph || !std::isfinite(glyph.x) || !std::isfinite(glyph.y)) fuzz::Finding("a glyph without a place");
        const bool oneCharacter = engine::TextSegmenter::CharacterStarts(line.text).size() <= 2;
        if (line.width > width + 0.05f && !oneCharacter)
            fuzz::Finding("a line of several characters wider than the width (" + std::to_string(line.width) + " > " + std::to_string(width) + "): \"" + line.text + "\"");
        if (read.find(line.text, kept) == std::string::npos) fuzz::Finding("a line that is not the text's next piece");
        kept += line.text.size();
    }
    if (kept > read.size()) fuzz::Finding("lines hold more than the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::AssetRoot root;
    static engine::AssetStore assets(root.Path());
    engine::AssetStore::SetCurrent(&assets);
    fuzz::QuietLog quiet;
    if (size < 3) return 0;
    // The first bytes pick the size and width; the rest is the text.
    const float fontSize = 8.0f + static_cast<float>(data[0] % 120);
    const float width = static_cast<float>(data[1]) * 4.0f;
    const bool bestFit = data[2] & 1;
    const std::string text = fuzz::Text(data + 3, size - 3);
    try {
        const std::string shown = TextFormat::Format(text, 1234567, "Gatefall", 2.5);
        if (shown.size() > text.size() * (TextFormat::MaxWidth + 16) + 64) fuzz::Finding("filling a text made it far larger");
        CheckSegments(text);
        if (engine::Font* body = engine::UIFonts::Get(engine::FontStyle::Body)) CheckLayout(*body, text, fontSize, width, bestFit);
    } catch (const std::exception& error) {
        fuzz::Finding(std::string("text threw: ") + error.what());
    }
    return 0;
}
