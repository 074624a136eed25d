/*
 * Turns glyphs of a TrueType font into distance fields in the shared atlas and gives their metrics
 * as fractions of the line height. A code point is resolved to a font, then to a glyph index; Bake
 * makes the field and Place stores it in the atlas and frees it. Glyphs live in byIndex_, while
 * glyphs_ only points at them, either here or in a fallback. Prepare runs Bake on several threads
 * ahead of need, but lookups and Place stay on the calling thread because they change shared
 * state.
 */
#include "engine/render/Font.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <thread>

namespace engine {
namespace {
// Glyphs are rasterised this many pixels to a line; the distance field scales from there.
constexpr float kBakeLineHeight = 48.0f;
constexpr int kPadding = static_cast<int>(Font::kDistanceRange);
constexpr unsigned char kOnEdge = 128;

const char* const kFontFile = "DejaVuSans-Bold.ttf";
const char* const kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";
}  // namespace

struct Font::Impl {
    // The stbtt_fontinfo below points into these bytes, so they must not be resized or freed while
    // it is in use.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1;  // font units to bake pixels
    std::unordered_map<uint32_t, int> glyphIndices;

    // Caches misses as 0 too. It writes to the map even when called through Font's const methods,
    // so it must not run on Prepare's workers.
    int GlyphIndex(uint32_t codepoint) {
        auto [it, added] = glyphIndices.try_emplace(codepoint, 0);
        if (added) it->second = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
        return it->second;
    }
};

// Defined here because destroying impl_ needs the complete Impl.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("[Font] cannot read the font file {}", file.string());
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->impl_ = std::make_unique<Impl>();
    Impl& impl = *font->impl_;
    // In one read: a character at a time is slow in a browser.
    in.seekg(0, std::ios::end);
    impl.data.resize(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(impl.data.data()), static_cast<std::streamsize>(impl.data.size()));
    const int offset = stbtt_GetFontOffsetForIndex(impl.data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl.info, impl.data.data(), offset)) {
        Log::Error("[Font] {} is not a TrueType font", file.string());
        return nullptr;
    }
    // This scale fits ascent minus descent, without the line gap, into the bake height. With
    // ascent 1900 and descent -500, 2400 units become 48 pixels: scale is 0.02, toEm is 1/2400,
    // and the two metrics come out near 0.79 and -0.21.
    impl.scale = stbtt_ScaleForPixelHeight(&impl.info, kBakeLineHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl.info, &ascent, &descent, &gap);
    const float toEm = impl.scale / kBakeLineHeight;
    font->ascent_ = static_cast<float>(ascent) * toEm;
    font->descent_ = static_cast<float>(descent) * toEm;
    int x0, y0, x1, y1;
    font->capHeight_ = stbtt_GetCodepointBox(&impl.info, 'H', &x0, &y0, &x1, &y1) ? static_cast<float>(y1) * toEm
                                                                                  : font->ascent_ * 0.7f;
    return font;
}

Font* Font::Default() {
    // Runs once and keeps its result, even a null one. An asset store that becomes current after
    // the first call is therefore not looked at.
    static const std::unique_ptr<Font> font = [] {
        std::vector<std::filesystem::path> candidates;
        if (AssetStore* assets = AssetStore::Current()) candidates.push_back(assets->Root() / "fonts" / kFontFile);
        candidates.push_back(std::filesystem::path(kSystemFontFolder) / kFontFile);
        for (const auto& path : candidates)
            if (std::filesystem::exists(path)) return Load(path);
        Log::Error("[Font] no font: neither {} nor {} exists; text is not drawn (install fonts-dejavu-core)",
                   candidates.front().string(), candidates.back().string());
        return std::unique_ptr<Font>();
    }();
    return font.get();
}

// Owns sdf by hand: whatever Bake returns has to go through Place, which releases it.
struct Font::Field {
    unsigned char* sdf = nullptr;  // null for a blank glyph, such as a space
    int w = 0, h = 0, xoff = 0, yoff = 0;
};

const Font::Glyph& Font::GetGlyph(uint32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return *it->second;
    Font* owner = FontFor(codepoint);
    // With no owner the index is 0, which gives this font's missing-glyph box. An owner finds the
    // code point in its own table, so the call goes no deeper.
    const Glyph& glyph = owner && owner != this ? owner->GetGlyph(codepoint) : GlyphAt(impl_->GlyphIndex(codepoint));
    // Keeping the address is sound because unordered_map does not move its elements on rehashing.
    // A fallback's glyph belongs to that fallback, which must outlive this entry.
    glyphs_.emplace(codepoint, &glyph);
    return glyph;
}

const Font::Glyph& Font::GlyphAt(int glyphIndex) {
    auto it = byIndex_.find(glyphIndex);
    if (it != byIndex_.end()) return it->second;
    Field field = Bake(glyphIndex);
    return byIndex_.emplace(glyphIndex, Place(glyphIndex, field)).first->second;
}

bool Font::HasGlyph(uint32_t codepoint) const { return impl_->GlyphIndex(codepoint) != 0; }

int Font::GlyphIndex(uint32_t codepoint) const { return impl_->GlyphIndex(codepoint); }

// Only each fallback's own table is asked, not the fallbacks it may have itself.
Font* Font::FontFor(uint32_t codepoint) {
    if (HasGlyph(codepoint)) return this;
    for (Font* fallback : fallbacks_)
        if (fallback->HasGlyph(codepoint)) return fallback;
    return nullptr;
}

void Font::SetFallbacks(std::vector<Font*> fallbacks) {
    fallbacks_ = std::move(fallbacks);
    // The glyphs stay where they are (laid-out texts point at them); only which font draws a
    // character may have changed.
    glyphs_.clear();
    ++chainVersion_;
}

float Font::EmPerUnit() const { return impl_->scale / kBakeLineHeight; }

// Works out to units per em divided by ascent minus descent: 2048 units against a 2400-unit line
// give about 0.85.
float Font::DesignEm() const { return EmPerUnit() / stbtt_ScaleForMappingEmToPixels(&impl_->info, 1.0f); }

const std::vector<unsigned char>& Font::Data() const { return impl_->data; }

Font::Field Font::Bake(int glyphIndex) const {
    Field f;
    // The value drops by 128 / 6, about 21.3, for each pixel outward: 128 on the outline, 64 at 3
    // pixels and 0 at 6, just where the padding ends.
    f.sdf = stbtt_GetGlyphSDF(&impl_->info, impl_->scale, glyphIndex, kPadding, kOnEdge, static_cast<float>(kOnEdge) / kPadding,
                              &f.w, &f.h, &f.xoff, &f.yoff);
    return f;
}

Font::Glyph Font::Place(int glyphIndex, Field& field) {
    Impl& impl = *impl_;
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl.info, glyphIndex, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * impl.scale / kBakeLineHeight;
    // A blank glyph keeps its advance and a zero size, so it still moves the pen. The same happens
    // below when the atlas gives no place.
    if (!field.sdf) return glyph;
    const auto placed = atlas_->Insert(field.w, field.h, field.sdf);
    stbtt_FreeSDF(field.sdf, nullptr);
    field.sdf = nullptr;
    if (!placed) return glyph;
    glyph.uvMin = placed->uvMin;
    glyph.uvMax = placed->uvMax;
    // stb_truetype measures y downwards and the glyph upwards, hence the sign: a yoff of -36 puts
    // the quad's top 0.75 above the baseline.
    glyph.offset = {static_cast<float>(field.xoff) / kBakeLineHeight, -static_cast<float>(field.yoff) / kBakeLineHeight};
    glyph.size = {static_cast<float>(field.w) / kBakeLineHeight, static_cast<float>(field.h) / kBakeLineHeight};
    return glyph;
}

bool Font::PreparesInParallel() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return std::thread::hardware_concurrency() != 1;
#endif
}

void Font::Prepare(const std::vector<uint32_t>& codepoints) {
    std::vector<uint32_t> own, others;
    std::vector<int> indices;
    for (uint32_t c : codepoints) {
        if (glyphs_.count(c)) continue;
        if (!HasGlyph(c) && !fallbacks_.empty()) {
            others.push_back(c);
            continue;
        }
        const int index = impl_->GlyphIndex(c);
        // Different code points can share one glyph; the search through indices keeps it from
        // being baked, and stored in the atlas, twice.
        if (byIndex_.count(index) || std::find(indices.begin(), indices.end(), index) != indices.end()) continue;
        own.push_back(c);
        indices.push_back(index);
    }
    for (Font* fallback : fallbacks_) fallback->Prepare(others);
    std::vector<Field> fields(own.size());
    // The distance fields are the slow part and need only the font's data: a few threads share them.
    const size_t workers = std::min<size_t>({4, std::max(1u, std::thread::hardware_concurrency()), (own.size() + 7) / 8});
    // One worker for each eight glyphs or part of eight, up to four and the core count: 20 glyphs
    // ask for (20 + 7) / 8 = 3. Eight or fewer are baked right here.
    if (workers <= 1) {
        for (size_t i = 0; i < own.size(); ++i) fields[i] = Bake(indices[i]);
    } else {
        const auto bakeShare = [&](size_t w) {
            // Worker w takes every workers-th glyph from w on, so no two threads write the same
            // field: with three, worker 1 bakes 1, 4, 7.
            for (size_t i = w; i < own.size(); i += workers) fields[i] = Bake(indices[i]);
        };
        std::vector<std::thread> threads;
        try {
            for (size_t w = 0; w < workers; ++w) threads.emplace_back(bakeShare, w);
        } catch (const std::system_error&) {
            // A platform without threads (a browser build): this thread bakes the shares no thread took.
            for (size_t w = threads.size(); w < workers; ++w) bakeShare(w);
        }
        for (std::thread& t : threads) t.join();
    }
    // Back on one thread and in the order of the request, whichever worker finished first.
    for (size_t i = 0; i < own.size(); ++i) byIndex_.emplace(indices[i], Place(indices[i], fields[i]));
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    const int kern = stbtt_GetGlyphKernAdvance(&impl_->info, impl_->GlyphIndex(left), impl_->GlyphIndex(right));
    return static_cast<float>(kern) * impl_->scale / kBakeLineHeight;
}

float Font::MeasureWidth(std::string_view text) {
    float width = 0;
    uint32_t previous = 0;
    for (uint32_t c : Utf8::Decode(text)) {
        // Zero stands for no previous character, so the first one gets no kerning.
        if (previous) width += Kerning(previous, c);
        width += GetGlyph(c).advance;
        previous = c;
    }
    return width;
}

}  // namespace engine
