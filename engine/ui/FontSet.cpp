/*
 * Looks up a face by style with a linear search, and checks the list for entries that would make
 * such a lookup or a fallback chain ambiguous.
 */
#include "engine/ui/FontSet.h"

#include <algorithm>

namespace engine {

const FontFace* FontSet::Find(FontStyle style) const {
    const auto it = std::find_if(faces.begin(), faces.end(), [&](const FontFace& f) { return f.style == style; });
    // Points into `faces`, so it holds only until that vector changes.
    return it == faces.end() ? nullptr : &*it;
}

void FontSet::Validate(LoadContext& context) const {
    for (size_t i = 0; i < faces.size(); ++i) {
        const std::string at = "fields.faces[" + std::to_string(i) + "]";
        const auto fail = [&](const char* field, const std::string& problem) {
            // A named local, so that it is still alive when Fail runs.
            LoadPlace place(context, at + field);
            context.Fail(problem);
        };
        if (faces[i].file.empty()) fail(".file", "names no font file");
        // Compares with earlier faces only, so a clashing pair is met once, at the later one:
        // faces 0 and 2 clash at faces[2].
        for (size_t j = 0; j < i; ++j) {
            if (faces[j].style == faces[i].style)
                fail(".style", "the face " + std::string(EnumName(faces[i].style)) + " is given twice (also faces[" + std::to_string(j) + "])");
            if (faces[j].file == faces[i].file)
                fail(".file", "\"" + faces[i].file + "\" is already the font of faces[" + std::to_string(j) +
                                  "]; a font has one fallback chain, so each face needs its own file");
        }
    }
}

}  // namespace engine
