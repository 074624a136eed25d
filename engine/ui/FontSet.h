#pragma once
// The game's faces as game data: for each style a label chooses (Display, Body, Icon), the font
// file and the files asked, in order, for the characters it lacks (other scripts). The toolkit
// finds it among the assets by its type and names no font file itself.
//
//   {"type": "FontSet", "fields": {"faces": [
//     {"style": "Body", "file": "fonts/Body.ttf", "fallbacks": ["fonts/Latin.ttf"],
//      "scriptFallbacks": ["fonts/Arabic.ttf", "fonts/Japanese.ttf"]}, ...]}}
//
// `scriptFallbacks` come after `fallbacks` in the chain; they are the fonts of scripts only some
// languages use, which a download may bring later (the browser's page leaves them out), so one
// that is not there is a warning, not a reason to stop.
#include "engine/core/DataAsset.h"
#include "engine/ui/FontStyle.h"

#include <string>
#include <vector>

namespace engine {

struct FontFace {
    static void DeclareFields(Fields<FontFace>& f) {
        f("style", &FontFace::style)("file", &FontFace::file)("fallbacks", &FontFace::fallbacks)
         ("scriptFallbacks", &FontFace::scriptFallbacks);
    }
    FontStyle style = FontStyle::Body;
    std::string file;  // asset path of the face's own font
    std::vector<std::string> fallbacks;
    std::vector<std::string> scriptFallbacks;
};

class FontSet : public DataAsset {
    GF_TYPE(FontSet, DataAsset)
public:
    static void DeclareFields(Fields<FontSet>& f) { f("faces", &FontSet::faces); }

    std::vector<FontFace> faces;

    // The face of a style, or null when the set has none.
    const FontFace* Find(FontStyle style) const;
    // Rejects a face without a file, a style given twice and a file that is the own font of two
    // faces (a font has one fallback chain).
    void Validate(LoadContext& context) const override;
};

}  // namespace engine
