// The browser's text module: HarfBuzz and FriBidi as a WebAssembly module of their own, which the
// page fetches only once a text needs them (a joined or right-to-left script, combining marks), so
// that the first download stays small. The game's shaper and segmenter call these from
// JavaScript; the module has its own memory, so fonts are copied in once and texts per call, and
// answers are left in one buffer of 32-bit integers for the caller to copy out.
#include "engine/render/shaping/FriBidiText.h"
#include "engine/render/shaping/HarfBuzzFont.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

struct ModuleFont {
    std::unique_ptr<unsigned char, decltype(&std::free)> bytes{nullptr, &std::free};
    std::unique_ptr<engine::HarfBuzzFont> font;
};

std::vector<ModuleFont>& Fonts() {
    static std::vector<ModuleFont> fonts;
    return fonts;
}

std::vector<int>& Answer() {
    static std::vector<int> answer;
    return answer;
}

}  // namespace

extern "C" {

// Takes over `bytes` (from this module's malloc): the font's number for gf_text_shape.
EMSCRIPTEN_KEEPALIVE int gf_text_add_font(unsigned char* bytes, int size) {
    ModuleFont font;
    font.bytes.reset(bytes);
    font.font = std::make_unique<engine::HarfBuzzFont>(bytes, static_cast<size_t>(size));
    Fonts().push_back(std::move(font));
    return static_cast<int>(Fonts().size()) - 1;
}

// The glyphs of text[start, end) as shown left to right: five integers each (glyph index,
// cluster byte, advance, x and y offset in design units). Returns how many.
EMSCRIPTEN_KEEPALIVE int gf_text_shape(int font, const char* text, int size, int start, int end, int rightToLeft) {
    std::vector<engine::HarfBuzzFont::Glyph> glyphs;
    Fonts().at(static_cast<size_t>(font)).font->Shape(std::string_view(text, static_cast<size_t>(size)), static_cast<size_t>(start),
                                                       static_cast<size_t>(end), rightToLeft != 0, glyphs);
    std::vector<int>& answer = Answer();
    answer.clear();
    for (const engine::HarfBuzzFont::Glyph& g : glyphs)
        answer.insert(answer.end(), {g.index, static_cast<int>(g.cluster), g.advance, g.x, g.y});
    return static_cast<int>(glyphs.size());
}

// The pieces of a line as shown left to right: three integers each (start and end byte, 1 when
// it reads right to left). Returns how many.
EMSCRIPTEN_KEEPALIVE int gf_text_visual_runs(const char* line, int size, int rightToLeft) {
    const std::vector<engine::TextSegmenter::Run> runs =
        engine::FriBidiText::VisualRuns(std::string_view(line, static_cast<size_t>(size)), rightToLeft != 0);
    std::vector<int>& answer = Answer();
    answer.clear();
    for (const engine::TextSegmenter::Run& run : runs)
        answer.insert(answer.end(), {static_cast<int>(run.start), static_cast<int>(run.end), run.rightToLeft ? 1 : 0});
    return static_cast<int>(runs.size());
}

EMSCRIPTEN_KEEPALIVE int gf_text_is_right_to_left(const char* paragraph, int size) {
    return engine::FriBidiText::IsRightToLeft(std::string_view(paragraph, static_cast<size_t>(size))) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const int* gf_text_answer() { return Answer().data(); }

}  // extern "C"
