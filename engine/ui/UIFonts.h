#pragma once
// The game's three faces, loaded once from assets/fonts and sharing one glyph atlas:
//   Display  Comfortaa Bold (rounded; titles and numbers)
//   Body     Quicksand Bold (running text)
//   Icon     Material Icons
// Each text face falls back to Noto Sans Bold for the characters it lacks (Cyrillic for the body
// face), so other scripts render instead of showing boxes. scripts/make-font-subsets.sh makes
// the shipped files from Debian's font packages.
#include "engine/ui/FontStyle.h"

#include <string>

namespace engine {

class Font;
class Scene;

class UIFonts {
public:
    // The face of a style; null (after one error line) when its file cannot be loaded.
    static Font* Get(FontStyle style);
    // Asset paths of the faces and of the fallback, for messages and start-up checks.
    static std::string FileOf(FontStyle style);
    static std::string FallbackFile();
    // Throws ContentError naming the first font file that a Text or Icon of the scene needs and
    // that is missing or no font, and the object that needs it (start-up stops).
    static void CheckUsedBy(const Scene& scene);
    // Rasterises, several at once, the glyphs of every Text and Icon of the scene, so that its
    // first drawn frame does not make them one by one (where there are threads to share them).
    static void Prepare(const Scene& scene);
};

}  // namespace engine
