#pragma once
// The faces labels draw with, as the game's font set (the one FontSet among the assets) names them: each
// face loaded once, with its fallback chain, all sharing one glyph atlas. A character no font of
// a face's chain has is drawn as the face's missing-glyph box; Missing tells which those are.
//
// A script font that comes later (LateFiles: a browser page fetches it when a language needs it)
// joins its chains when it arrives, and the labels lay out again. While one that was asked for is
// on its way, the labels wait for it (are not drawn), a second at most.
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
    // Asks for the script fonts of the face's chain that are on their way (LateFiles::Fetch) and
    // may draw characters of `text` that the chain lacks (the fonts before them in the chain do
    // not), and gives their asset paths; labels
    // wait while any of those has not come (Waiting). Which characters a coming font has is read
    // from kLateFontCharacters, which the build writes beside the list of late files:
    //   {"fonts/Script.ttf": [[1536, 1791], [65136, 65279]]}     (ranges of code points, inclusive)
    // a coming font it does not name is fetched for any text the chain cannot draw.
    static std::vector<std::string> FetchComing(FontStyle style, std::string_view text);
    static constexpr const char* kLateFontCharacters = "late-fonts.json";
    // Whether labels wait for a font asked for, and for the shaping its text needs (the browser's
    // text module, asked for with the fonts): until all have come, or kWaitSeconds of real time
    // from the first ask have passed (then one warning, and the labels show what is there).
    static bool Waiting();
    static constexpr double kWaitSeconds = 1.0;
    // Throws ContentError naming the font set, or the first file of the face's chain that is
    // missing or no font, and `user`, the object that needs it (start-up stops).
    static void Require(FontStyle style, const std::string& user);
};

}  // namespace engine
