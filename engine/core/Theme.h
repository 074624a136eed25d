#pragma once
// The look every screen shares: colours, type sizes, corner radii and shadows by name, in one data
// asset, so that a designer changes a colour or a button's look in one file.
//
//   { "type": "Theme", "fields": {
//       "color":  { "accent": [0.27, 0.8, 0.4, 1] },
//       "size":   { "title": 96 },
//       "radius": { "pill": 65 },
//       "shadow": { "accent": { "color": [0.16, 0.56, 0.27, 1], "offset": [0, -16] } } } }
//
// A field of a scene or template file names a value as "@color.accent", "@size.title" or
// "@shadow.accent.offset" instead of writing it; the loader puts the theme's value in its place.
// A text that really starts with "@" is written "@@...".
#include "engine/core/DataAsset.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Theme : public DataAsset {
    GF_TYPE(Theme, DataAsset)
public:
    struct Shadow {
        glm::vec4 color{0.0f};
        glm::vec2 offset{0.0f};
        static void DeclareFields(Fields<Shadow>& f) { f("color", &Shadow::color)("offset", &Shadow::offset); }
    };

    static void DeclareFields(Fields<Theme>& f) {
        f("color", &Theme::color)("size", &Theme::size)("radius", &Theme::radius)("shadow", &Theme::shadow);
    }

    std::map<std::string, glm::vec4> color;
    std::map<std::string, float> size;
    std::map<std::string, float> radius;
    std::map<std::string, Shadow> shadow;

    // The value "color.accent" (a name without its "@") stands for, as the JSON a field loads;
    // none when the theme has no such name.
    std::optional<Json> Find(std::string_view name) const;

    void Validate(LoadContext& context) const override;

private:
    // The fields as JSON, made on the first look-up: a scene names hundreds of theme values.
    mutable std::optional<Json> values_;
};

// A copy of `value` (a component's fields) with every theme name replaced by its value. Throws
// ContentError at the field for a name the theme lacks, or when the store holds no theme or two.
Json ResolveThemeNames(const Json& value, LoadContext& context);

}  // namespace engine
