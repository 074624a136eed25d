/*
 * Answers icon lookups from the current asset store's IconMap, fetched anew at each call, so a
 * change of store shows at the next one. Without a map the answers are an empty list, nullopt or
 * false. Loading a field instead takes the map from the load context and reports an unknown name.
 */
#include "engine/ui/IconSet.h"

#include "engine/core/AssetStore.h"
#include "engine/ui/IconMap.h"

namespace engine {
namespace {
const IconMap* CurrentIconMap() {
    AssetStore* assets = AssetStore::Current();
    return assets ? assets->FindOnly<IconMap>() : nullptr;
}
}  // namespace

std::vector<std::pair<std::string, uint32_t>> IconSet::All() {
    const IconMap* map = CurrentIconMap();
    return map ? map->All() : std::vector<std::pair<std::string, uint32_t>>{};
}

std::optional<uint32_t> IconSet::Find(std::string_view name) {
    const IconMap* map = CurrentIconMap();
    return map ? map->Find(name) : std::nullopt;
}

bool IconSet::IsDirectional(std::string_view name) {
    const IconMap* map = CurrentIconMap();
    return map && map->IsDirectional(name);
}

void FieldCodec<IconName>::Load(const Json& v, IconName& out, LoadContext& c) {
    if (!v.is_string()) detail::WrongKind(c, "an icon name", v);
    const std::string name = v.get<std::string>();
    // An empty name skips the checks, so a field without an icon loads even with no store at hand.
    if (!name.empty()) {
        if (!c.Assets()) c.Fail("names an icon, but nothing here loads assets");
        const IconMap& map = c.Assets()->LoadOnly<IconMap>(c, "names an icon");
        if (!map.Find(name)) {
            std::string known;
            for (const auto& [n, codepoint] : map.All()) known += (known.empty() ? "" : ", ") + n;
            c.Fail("unknown icon \"" + name + "\" (not in " + map.AssetPath() + "); the icons are " + known);
        }
    }
    out.name = name;
}

}  // namespace engine
