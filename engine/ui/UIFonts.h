#pragma once
// The faces labels draw with, as the game's font set (the one FontSet among the assets) names them: each
// face loaded once, with its fallback chain, all sharing one glyph atlas. A character no font of
// a face's chain has is drawn as the face's missing-glyph box; Missing tells which those are.
#include "engine/ui/FontStyle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class FontSet;
struct FontFace;

class UIFonts {
public:
    // The face of a style with its fallbacks; null (after one error line) when the font set or
    // the face's file cannot be loaded.
    static Font* Get(FontStyle style);
    // The font set's entry for a style, or null (after one error line) when there is none.
    static const FontFace* FaceOf(FontStyle style);
    // The characters of `text`, each once, in order, that no font of the face's chain has.
    static std::vector<uint32_t> Missing(FontStyle style, std::string_view text);
    // Throws ContentError naming the font set, or the first file of the face's chain that is
    // missing or no font, and `user`, the object that needs it (start-up stops).
    static void Require(FontStyle style, const std::string& user);
};

}  // namespace engine
