/*
 * Holds the table of icon names and code points and checks names loaded from JSON against it. Find
 * searches the table that All returns, and the field loader uses both: Find to test a name, All to
 * list the choices in its error.
 */
#include "engine/ui/IconSet.h"

#include <algorithm>

namespace engine {

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid between calls.
const std::vector<std::pair<std::string_view, uint32_t>>& IconSet::All() {
    // Material Icons code points; scripts/make-font-subsets.sh keeps exactly these in the font.
    static const std::vector<std::pair<std::string_view, uint32_t>> icons = {
        {"settings", 0xe8b8},   {"sound", 0xe050},      {"sound_off", 0xe04f},   {"music", 0xe405},
        {"music_off", 0xe440},  {"vibration", 0xe62d},  {"vibration_off", 0xe201}, {"back", 0xe5c4},
        {"next", 0xe5c8},       {"play", 0xe037},       {"pause", 0xe034},       {"replay", 0xe042},
        {"close", 0xe5cd},      {"check", 0xe5ca},      {"home", 0xe88a},        {"star", 0xe838},
        {"heart", 0xe87d},      {"lock", 0xe897},       {"lock_open", 0xe898},   {"gift", 0xe8f6},
        {"coin", 0xe263},       {"trophy", 0xea23},     {"shop", 0xe8cc},        {"collection", 0xe9b0},
        {"ad", 0xe63a},         {"no_ads", 0xe14b},     {"policy", 0xf0dc},      {"terms", 0xe873},
        {"mail", 0xe0be},       {"share", 0xe80d},      {"public", 0xe80b},      {"info", 0xe88e},
        {"language", 0xe894},   {"touch", 0xe913},      {"swipe", 0xe9ec},       {"thumb_up", 0xe8dc},
        {"bolt", 0xea0b},       {"add", 0xe145},        {"remove", 0xe15b},
    };
    return icons;
}

// Compares names exactly, including case, going through the table in order.
std::optional<uint32_t> IconSet::Find(std::string_view name) {
    const auto& all = All();
    const auto it = std::find_if(all.begin(), all.end(), [name](const auto& entry) { return entry.first == name; });
    if (it == all.end()) return std::nullopt;
    return it->second;
}

void FieldCodec<IconName>::Load(const Json& v, IconName& out, LoadContext& c) {
    if (!v.is_string()) detail::WrongKind(c, "an icon name", v);
    const std::string name = v.get<std::string>();
    // An empty name skips the lookup, since it stands for no icon.
    if (!name.empty() && !IconSet::Find(name)) {
        std::string known;
        // The separator is left out before the first name, giving "settings, sound, sound_off" and
        // so on.
        for (const auto& [n, codepoint] : IconSet::All()) known += (known.empty() ? "" : ", ") + std::string(n);
        c.Fail("unknown icon \"" + name + "\"; the icons are " + known);
    }
    out.name = name;
}

}  // namespace engine
