// Text that a wrong or careless translation cell can bring: a 50 KB text in a label, one word of
// 100 000 letters with best fit, and a width of two billion asked of a placeholder. Each is timed
// for its first layout and for a frame after it (the label's layout check and its glyph quads),
// against a short label ("Level 3") in the same run.
// Goal: at most 2 ms a frame after the first layout, at most 10 MB for the laid-out text
// (the "layoutBytes" counter).
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFonts.h"
#include "engine/ui/UITypes.h"
#include "engine/core/Log.h"
#include "game/util/TextFormat.h"

#include <benchmark/benchmark.h>

namespace {

// About `bytes` of running text in several scripts, as a long translation would be.
std::string LongTranslation(size_t bytes) {
    static const char* const kSentences[] = {"Drop the balls into the cup and collect every coin on the way. ",
                                             "Tippe auf den Deckel, damit die Kugeln fallen. ",
                                             "Проведите пальцем, чтобы разрезать верёвку. ",
                                             "¡Toca la tapa para soltar las bolas! "};
    std::string text;
    for (size_t i = 0; text.size() < bytes; ++i) text += kSentences[i % 4];
    return text;
}

class Label {
public:
    Label(std::string text, bool bestFit) : runtime_({.assets = GF_BENCH_ASSETS}) {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        engine::RegisterRenderTypes();
        engine::RegisterUITypes();
        label_ = runtime_.ActiveScene().CreateGameObject("Label")->AddComponent<engine::Text>();
        label_->fontSize = 40;
        label_->bestFit = bestFit;
        label_->minSize = 10;
        label_->maxSize = 120;
        label_->SetText(std::move(text));
        state_.rect = {{0, 0}, {480, 800}};
    }
    // One frame of the label: its layout (from the cache once made) and its quads.
    void Frame() {
        list_.Clear();
        label_->Draw(list_, state_);
        benchmark::DoNotOptimize(list_.Vertices().data());
    }
    // Makes the label lay out again, as a change of its rectangle does.
    void Resize() { state_.rect.size.x = state_.rect.size.x == 480 ? 481 : 480; }
    size_t LayoutBytes() {
        const engine::TextLayout::Result& r = label_->LayoutFor(state_.rect);
        size_t bytes = r.lines.capacity() * sizeof(engine::TextLayout::Line);
        for (const auto& line : r.lines)
            bytes += line.text.capacity() + line.glyphs.capacity() * sizeof(engine::TextLayout::PlacedGlyph);
        return bytes;
    }

private:
    engine::Runtime runtime_;
    engine::Text* label_ = nullptr;
    engine::UIDrawState state_;
    engine::DrawList list_;
};

void FirstLayout(benchmark::State& state, std::string text, bool bestFit) {
    Label label(std::move(text), bestFit);
    label.Frame();  // the glyphs are made once, as on a first screen
    for (auto _ : state) {
        label.Resize();
        label.Frame();
    }
    state.counters["layoutBytes"] = static_cast<double>(label.LayoutBytes());
}

void FrameAfter(benchmark::State& state, std::string text, bool bestFit) {
    Label label(std::move(text), bestFit);
    label.Frame();
    for (auto _ : state) label.Frame();
    state.counters["layoutBytes"] = static_cast<double>(label.LayoutBytes());
}

void BM_TextBaseline_ShortLabelFrame(benchmark::State& state) { FrameAfter(state, "Level 3", false); }
BENCHMARK(BM_TextBaseline_ShortLabelFrame)->Unit(benchmark::kMicrosecond);

void BM_Text_50KBTranslationFirstLayout(benchmark::State& state) { FirstLayout(state, LongTranslation(50'000), false); }
BENCHMARK(BM_Text_50KBTranslationFirstLayout)->Unit(benchmark::kMillisecond);

void BM_Text_50KBTranslationFrame(benchmark::State& state) { FrameAfter(state, LongTranslation(50'000), false); }
BENCHMARK(BM_Text_50KBTranslationFrame)->Unit(benchmark::kMillisecond);

void BM_Text_LongWordBestFitFirstLayout(benchmark::State& state) { FirstLayout(state, std::string(100'000, 'W'), true); }
BENCHMARK(BM_Text_LongWordBestFitFirstLayout)->Unit(benchmark::kMillisecond);

void BM_Text_LongWordBestFitFrame(benchmark::State& state) { FrameAfter(state, std::string(100'000, 'W'), true); }
BENCHMARK(BM_Text_LongWordBestFitFrame)->Unit(benchmark::kMillisecond);

// The placeholder is refused (shown as it is) instead of filled with two billion blanks.
void BM_Text_HugeWidthPlaceholder(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    size_t shown = 0;
    for (auto _ : state) {
        const std::string text = TextFormat::Format("Level {0:2147483647}", 3);
        shown = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["shownBytes"] = static_cast<double>(shown);
}
BENCHMARK(BM_Text_HugeWidthPlaceholder)->Unit(benchmark::kMicrosecond);

}  // namespace
