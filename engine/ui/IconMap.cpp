/*
 * Resolves icon names to code points, parsing the stored hexadecimal text at each lookup rather
 * than keeping a parsed copy. Find, All and Validate share one parser, so text that Validate
 * reports is also text the lookups leave out: Find answers nullopt for it, just as for an absent
 * name, and All skips it.
 */
#include "engine/ui/IconMap.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace engine {
namespace {

// A code point written as 4 to 6 hexadecimal digits, within Unicode.
std::optional<uint32_t> ParseCodePoint(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is no hexadecimal digit, so the end check is
    // what turns away "e8b8x"; "e8b8" passes and gives 59576.
    if (error != std::errc() || end != text.data() + text.size() || text.size() < 4 || text.size() > 6 || value > 0x10FFFF)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<uint32_t> IconMap::Find(std::string_view name) const {
    const auto it = icons.find(std::string(name));
    if (it == icons.end()) return std::nullopt;
    return ParseCodePoint(it->second);
}

bool IconMap::IsDirectional(std::string_view name) const {
    return std::find(directional.begin(), directional.end(), name) != directional.end();
}

std::vector<std::pair<std::string, uint32_t>> IconMap::All() const {
    std::vector<std::pair<std::string, uint32_t>> out;
    for (const auto& [name, text] : icons)
        if (const auto codepoint = ParseCodePoint(text)) out.emplace_back(name, *codepoint);
    return out;
}

void IconMap::Validate(LoadContext& context) const {
    for (const auto& [name, text] : icons) {
        LoadPlace place(context, "fields.icons." + name);
        if (name.empty()) context.Fail("an icon needs a name");
        if (!ParseCodePoint(text)) context.Fail("expected a code point as 4 to 6 hexadecimal digits (\"e8b8\"), found \"" + text + "\"");
    }
    // A name missing from `icons` would otherwise go unnoticed, as IsDirectional looks only at
    // this list.
    for (size_t i = 0; i < directional.size(); ++i) {
        LoadPlace place(context, "fields.directional[" + std::to_string(i) + "]");
        if (!icons.count(directional[i])) context.Fail("\"" + directional[i] + "\" is not one of the icons");
    }
}

}  // namespace engine
