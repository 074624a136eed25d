#pragma once
// The icons a game names, each with its code point in the icon font (as hexadecimal text, the
// way icon fonts list them). One data asset of the game's, so that the toolkit knows no icon:
//   { "type": "IconMap", "fields": { "icons": { "settings": "e8b8", "back": "e5c4" }, "directional": ["back"] } }
#include "engine/core/DataAsset.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class IconMap : public DataAsset {
    GF_TYPE(IconMap, DataAsset)
public:
    static void DeclareFields(Fields<IconMap>& f) { f("icons", &IconMap::icons)("directional", &IconMap::directional); }

    std::map<std::string, std::string> icons;
    // The icons that point along the reading direction (a back or a next arrow): drawn turned round
    // where the layout runs right to left. Each one of `icons`.
    std::vector<std::string> directional;

    std::optional<uint32_t> Find(std::string_view name) const;
    bool IsDirectional(std::string_view name) const;
    // Every name with its code point, in name order.
    std::vector<std::pair<std::string, uint32_t>> All() const;

    void Validate(LoadContext& context) const override;
};

}  // namespace engine
