#include "engine/render/TextShaper.h"

#include "engine/render/Font.h"

#include <hb.h>

#include <memory>

namespace engine {
namespace {

// HarfBuzz's view of one font, made once and kept with the font.
struct HarfBuzzFont {
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    float emPerUnit = 1;
    ~HarfBuzzFont() {
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
};

HarfBuzzFont& Of(Font& font) {
    std::shared_ptr<void>& slot = font.ShaperData();
    if (!slot) {
        auto made = std::make_shared<HarfBuzzFont>();
        const std::vector<unsigned char>& data = font.Data();
        // The font keeps its bytes for as long as it lives, and this with it.
        made->blob = hb_blob_create(reinterpret_cast<const char*>(data.data()), static_cast<unsigned>(data.size()),
                                    HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        made->face = hb_face_create(made->blob, 0);
        made->font = hb_font_create(made->face);
        const int units = static_cast<int>(hb_face_get_upem(made->face));
        hb_font_set_scale(made->font, units, units);
        made->emPerUnit = font.EmPerUnit();
        slot = std::move(made);
    }
    return *static_cast<HarfBuzzFont*>(slot.get());
}

struct BufferDestroyer {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

}  // namespace

void TextShaper::Shape(Font& font, std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<Glyph>& out) {
    if (start >= end) return;
    HarfBuzzFont& hb = Of(font);
    // One buffer for every run: shaping happens on the main thread only.
    static std::unique_ptr<hb_buffer_t, BufferDestroyer> buffer(hb_buffer_create());
    hb_buffer_t* b = buffer.get();
    hb_buffer_clear_contents(b);
    hb_buffer_add_utf8(b, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(start), static_cast<int>(end - start));
    hb_buffer_set_direction(b, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Each character keeps its own cluster: a width is then summed by character, so a line cut
    // where the break rules allow measures the same as its piece of the paragraph.
    hb_buffer_set_cluster_level(b, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_guess_segment_properties(b);
    hb_shape(hb.font, b, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(b, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(b, &count);
    out.reserve(out.size() + count);
    for (unsigned i = 0; i < count; ++i)
        out.push_back({static_cast<int>(info[i].codepoint), info[i].cluster, static_cast<float>(position[i].x_advance) * hb.emPerUnit,
                       static_cast<float>(position[i].x_offset) * hb.emPerUnit, static_cast<float>(position[i].y_offset) * hb.emPerUnit});
}

}  // namespace engine
