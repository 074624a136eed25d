#pragma once
// The icons of the running game: the names its icon map asset (IconMap.h) gives, and their code
// points in the icon font. Scenes name icons; an unknown name is an error of the scene.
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
    // Every name of the current asset store's icon map with its code point, in name order; none
    // without a store or a readable map.
    static std::vector<std::pair<std::string, uint32_t>> All();
    static std::optional<uint32_t> Find(std::string_view name);
    // Whether the map names the icon as one that points along the reading direction.
    static bool IsDirectional(std::string_view name);
};

// Loads an icon name, rejecting one the store's icon map does not have (naming the known ones).
template <>
struct FieldCodec<IconName> {
    static void Load(const Json& v, IconName& out, LoadContext& c);
    static Json Dump(const IconName& v) { return v.name; }
    static void Clone(const IconName& source, IconName& target, CloneContext&) { target = source; }
};

}  // namespace engine
