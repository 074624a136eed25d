#pragma once
// HarfBuzz's view of one font file's bytes, and the shaping of a run of text in it: kerning,
// ligatures, Arabic joining, marks placed on their letters. Shared by the game's shaper and the
// browser's text module, which knows nothing of the game's fonts.
#include <cstddef>
#include <string_view>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace engine {

class HarfBuzzFont {
public:
    // The bytes must outlive this.
    HarfBuzzFont(const unsigned char* data, size_t size);
    ~HarfBuzzFont();
    HarfBuzzFont(const HarfBuzzFont&) = delete;
    HarfBuzzFont& operator=(const HarfBuzzFont&) = delete;

    struct Glyph {
        int index = 0;       // in the font's glyph table; 0 is its missing-glyph box
        size_t cluster = 0;  // byte of the text where the characters it draws start
        int advance = 0;     // in the font's design units
        int x = 0, y = 0;    // offset from the pen, design units, y up
    };
    // Appends the glyphs of text[start, end) in the order they are shown, left to right (a
    // right-to-left run comes out reversed). The rest of `text` is context for joining.
    void Shape(std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<Glyph>& out) const;

private:
    hb_blob_t* blob_ = nullptr;
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;
};

}  // namespace engine
