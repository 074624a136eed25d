#pragma once
// The icons the game uses, by name, and their code points in the icon font (Material Icons).
// Scenes name icons; the font subset keeps exactly these code points.
#include "engine/core/Reflection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An icon's name as a scene writes it ("settings", "play"); empty: no icon.
struct IconName {
    std::string name;
    bool operator==(const IconName&) const = default;
};

class IconSet {
public:
    // Every known name with its code point, in a stable order.
    static const std::vector<std::pair<std::string_view, uint32_t>>& All();
    static std::optional<uint32_t> Find(std::string_view name);
};

// Loads an icon name, rejecting one the icon set does not have (naming the known ones).
template <>
struct FieldCodec<IconName> {
    static void Load(const Json& v, IconName& out, LoadContext& c);
    static Json Dump(const IconName& v) { return v.name; }
    static void Clone(const IconName& source, IconName& target, CloneContext&) { target = source; }
};

}  // namespace engine
