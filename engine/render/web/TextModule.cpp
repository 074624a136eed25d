#include "engine/render/web/TextModule.h"

#include "engine/render/Font.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

EM_JS(void, GfTextModuleFetch, (), {
    if (Module.gfTextRequested) return;
    Module.gfTextRequested = true;
    const script = document.createElement("script");
    script.src = "gatefall-text.js";
    script.onload = () => GatefallText().then((module) => {
        Module.gfText = module;
        console.log("[TextModule] HarfBuzz and FriBidi are in: texts are shaped and ordered by them from the next frame");
    });
    script.onerror = () => {
        Module.gfTextFailed = true;
        console.warn("[TextModule] gatefall-text.js could not be fetched: texts keep one glyph a character");
    };
    document.head.appendChild(script);
});

EM_JS(int, GfTextModuleReady, (), { return Module.gfText ? 1 : 0; });

EM_JS(int, GfTextModuleAwaited, (), { return Module.gfTextRequested && !Module.gfText && !Module.gfTextFailed ? 1 : 0; });

// Asks the module (what: 0 shape, 1 visual runs, 2 paragraph direction) about text[0, size):
// copies the text, and a font the first time it is named, into the module's memory and its
// answer out into a malloc'ed array whose first entry is the count of integers after it. Null
// while the module is not in. A font is known by where its bytes are, which it keeps for life.
EM_JS(int*, GfTextModuleAsk, (int what, const unsigned char* font, int fontSize, const char* text, int size, int a, int b, int c), {
    const m = Module.gfText;
    if (!m) return 0;
    const copyIn = (pointer, length) => {
        const at = m._malloc(Math.max(length, 1));
        m.HEAPU8.set(HEAPU8.subarray(pointer, pointer + length), at);
        return at;
    };
    const textAt = copyIn(text, size);
    let answer;
    if (what === 0) {
        const fonts = Module.gfTextFonts || (Module.gfTextFonts = new Map());
        let id = fonts.get(font);
        if (id === undefined) {
            id = m._gf_text_add_font(copyIn(font, fontSize), fontSize);
            fonts.set(font, id);
        }
        const count = m._gf_text_shape(id, textAt, size, a, b, c) * 5;
        answer = m.HEAP32.subarray(m._gf_text_answer() >> 2).subarray(0, count);
    } else if (what === 1) {
        const count = m._gf_text_visual_runs(textAt, size, a) * 3;
        answer = m.HEAP32.subarray(m._gf_text_answer() >> 2).subarray(0, count);
    } else {
        answer = [m._gf_text_is_right_to_left(textAt, size)];
    }
    m._free(textAt);
    const out = _malloc((answer.length + 1) * 4);
    HEAP32[out >> 2] = answer.length;
    HEAP32.set(answer, (out >> 2) + 1);
    return out;
});

// Kept here too, so that a page that never needs the module never asks JavaScript about it.
bool requested = false, arrived = false;

bool Ask(int what, const Font* font, std::string_view text, int a, int b, int c, std::vector<int>& out) {
    if (!TextModule::Ready()) return false;
    const unsigned char* fontData = font ? font->Data().data() : nullptr;
    const int fontSize = font ? static_cast<int>(font->Data().size()) : 0;
    int* answer = GfTextModuleAsk(what, fontData, fontSize, text.data(), static_cast<int>(text.size()), a, b, c);
    if (!answer) return false;
    out.assign(answer + 1, answer + 1 + answer[0]);
    std::free(answer);
    return true;
}

// HarfBuzz looks at a few characters either side of a run for joining: the run with that much of
// its text around it is all the module needs, so that shaping a paragraph run by run copies each
// run once rather than the whole paragraph each time. On UTF-8 character boundaries.
constexpr size_t kContextBytes = 32;

size_t CharacterStart(std::string_view text, size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

void TextModule::Request() {
    if (requested) return;
    requested = true;
    GfTextModuleFetch();
}

bool TextModule::Ready() {
    if (requested && !arrived) arrived = GfTextModuleReady() != 0;
    return arrived;
}

bool TextModule::Awaited() { return requested && !Ready() && GfTextModuleAwaited() != 0; }

bool TextModule::Shape(const Font& font, std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<int>& out) {
    const size_t from = CharacterStart(text, start > kContextBytes ? start - kContextBytes : 0);
    const size_t to = CharacterStart(text, std::min(text.size(), end + kContextBytes));
    const std::string_view window = text.substr(from, to - from);
    if (!Ask(0, &font, window, static_cast<int>(start - from), static_cast<int>(end - from), rightToLeft ? 1 : 0, out)) return false;
    for (size_t i = 1; i < out.size(); i += 5) out[i] += static_cast<int>(from);
    return true;
}

bool TextModule::VisualRuns(std::string_view line, bool rightToLeft, std::vector<int>& out) {
    return Ask(1, nullptr, line, rightToLeft ? 1 : 0, 0, 0, out);
}

int TextModule::IsRightToLeft(std::string_view paragraph) {
    std::vector<int> answer;
    return Ask(2, nullptr, paragraph, 0, 0, 0, answer) ? answer.at(0) : -1;
}

}  // namespace engine
