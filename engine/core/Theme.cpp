/*
 * Puts the theme's values in place of "@" names in a component's JSON. ResolveThemeNames scans for
 * something to replace, then rewrites a copy, asking Theme::Find for each name. Find walks a JSON
 * dump of the theme's fields that is kept from the first look-up, so later changes to the maps do
 * not reach it.
 */
#include "engine/core/Theme.h"

#include "engine/core/AssetStore.h"

namespace engine {
namespace {

// "@color.accent" is a name; a lone "@" is plain text and "@@home" an escape.
bool NamesThemeValue(const Json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return text.size() > 1 && text[0] == '@' && text[1] != '@';
}

bool EscapesAt(const Json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return text.size() > 1 && text[0] == '@' && text[1] == '@';
}

// Escapes count too, as they need rewriting even though they need no theme. Object keys are not
// looked at.
bool HoldsThemeNames(const Json& value) {
    if (NamesThemeValue(value) || EscapesAt(value)) return true;
    if (value.is_structured())
        for (const auto& item : value)
            if (HoldsThemeNames(item)) return true;
    return false;
}

// Called only once a name is met, so content without names loads with no theme.
const Theme& TheTheme(LoadContext& context) {
    if (!context.Assets()) context.Fail("names a theme value, but nothing here loads assets");
    return context.Assets()->LoadOnly<Theme>(context, "names a theme value");
}

// A value put in is not searched again for names.
void ReplaceThemeNames(Json& value, LoadContext& context) {
    if (NamesThemeValue(value)) {
        const std::string name = value.get<std::string>().substr(1);
        const Theme& theme = TheTheme(context);
        std::optional<Json> found = theme.Find(name);
        if (!found) context.Fail("unknown theme name \"@" + name + "\" (not in " + theme.AssetPath() + ")");
        value = std::move(*found);
    } else if (EscapesAt(value)) {
        // Drops one "@": "@@home" becomes the text "@home".
        value = value.get<std::string>().substr(1);
    } else if (value.is_object()) {
        for (auto& [key, item] : value.items()) {
            LoadPlace place(context, key);
            ReplaceThemeNames(item, context);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) {
            LoadPlace place(context, "[" + std::to_string(i) + "]");
            ReplaceThemeNames(value[i], context);
        }
    }
}

}  // namespace

// Takes one step per dot: "shadow.accent.offset" ends at the offset's array, while "shadow.accent"
// ends at an object and gives none.
std::optional<Json> Theme::Find(std::string_view name) const {
    if (!values_) values_ = DumpFields(StaticType(), this);
    const Json& values = *values_;
    const Json* at = &values;
    while (!name.empty()) {
        const auto dot = name.find('.');
        const std::string step(name.substr(0, dot));
        if (!at->is_object() || !at->contains(step)) return std::nullopt;
        at = &(*at)[step];
        name = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    }
    // A whole section or shadow is no value of a field.
    if (at == &values || at->is_object()) return std::nullopt;
    return *at;
}

void Theme::Validate(LoadContext& context) const {
    const Json values = DumpFields(StaticType(), this);
    // Find splits at dots, so a theme entry named "a.b" could never be reached.
    for (const auto& [section, names] : values.items())
        for (const auto& [name, value] : names.items())
            if (name.empty() || name.find('.') != std::string::npos || name[0] == '@') {
                LoadPlace place(context, "fields." + section + "." + name);
                context.Fail("a theme name must be non-empty, without '.' and not start with '@'");
            }
}

Json ResolveThemeNames(const Json& value, LoadContext& context) {
    if (!HoldsThemeNames(value)) return value;
    Json resolved = value;
    ReplaceThemeNames(resolved, context);
    return resolved;
}

}  // namespace engine
