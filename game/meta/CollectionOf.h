#pragma once
// A collection whose entries are object templates carrying a T on their root; each one's
// Collectible component is what the collection lists.
//   { "type": "ItemCollection", "fields": { "Templates": ["collectibles/classic-ball.json", ...] } }
//
// An entry that cannot be used is left out of Collectibles() and reported once when the asset
// loads, naming it: an empty entry, a template without a T or a Collectible on its root, and a
// collectible whose id an earlier entry already has (both would share one stored unlock).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/Template.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"

#include <set>
#include <string>
#include <vector>

template <class T>
class CollectionOf : public Collection {
    GF_TYPE(CollectionOf, Collection)
public:
    static void DeclareFields(engine::Fields<CollectionOf>& f) { f("Templates", &CollectionOf::Templates); }

    // The collectible templates, in display order.
    std::vector<engine::TemplateRef> Templates;

    std::vector<Collectible*> Collectibles() const override { return Usable(nullptr); }

    void Validate(engine::LoadContext& context) const override { Usable(&context); }

private:
    // The usable entries in order; with a context, one warning for each entry left out.
    std::vector<Collectible*> Usable(const engine::LoadContext* warnAt) const {
        std::vector<Collectible*> out;
        std::set<std::string> ids;
        for (size_t i = 0; i < Templates.size(); ++i) {
            const auto skip = [&](const std::string& why) {
                if (warnAt)
                    engine::Log::Warning("[Collection] {}: Templates[{}]{} {}; it is left out of the collection",
                                         warnAt->File(), i, Templates[i] ? " (" + Templates[i]->Path() + ")" : "", why);
            };
            if (!Templates[i]) {
                skip("names no template");
                continue;
            }
            engine::GameObject& root = Templates[i]->Root();
            Collectible* collectible = root.GetComponent<Collectible>();
            if (!root.GetComponent<T>() || !collectible) {
                skip("has no " + std::string(collectible ? T::StaticType().Name() : "Collectible") + " component on its root");
                continue;
            }
            if (!ids.insert(collectible->UniqueId()).second) {
                skip("has the id \"" + collectible->UniqueId() + "\" of an earlier entry");
                continue;
            }
            out.push_back(collectible);
        }
        return out;
    }
};
