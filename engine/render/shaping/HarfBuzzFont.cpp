#include "engine/render/shaping/HarfBuzzFont.h"

#include <hb.h>

#include <memory>

namespace engine {
namespace {

struct BufferDestroyer {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

}  // namespace

HarfBuzzFont::HarfBuzzFont(const unsigned char* data, size_t size)
    : blob_(hb_blob_create(reinterpret_cast<const char*>(data), static_cast<unsigned>(size), HB_MEMORY_MODE_READONLY, nullptr,
                           nullptr)),
      face_(hb_face_create(blob_, 0)),
      font_(hb_font_create(face_)) {
    // Positions in design units: the caller scales them.
    const int units = static_cast<int>(hb_face_get_upem(face_));
    hb_font_set_scale(font_, units, units);
}

HarfBuzzFont::~HarfBuzzFont() {
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    hb_blob_destroy(blob_);
}

void HarfBuzzFont::Shape(std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<Glyph>& out) const {
    if (start >= end) return;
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
    hb_shape(font_, b, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(b, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(b, &count);
    out.reserve(out.size() + count);
    for (unsigned i = 0; i < count; ++i)
        out.push_back({static_cast<int>(info[i].codepoint), info[i].cluster, position[i].x_advance, position[i].x_offset,
                       position[i].y_offset});
}

}  // namespace engine
