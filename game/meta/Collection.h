#pragma once
// The one collection asset of the game: every collectible, in display order. Users filter the
// list themselves (by type, by lock state); there is no look-up by id. Without a collection
// asset the features that need collectibles are simply absent.
#include "game/events/AssetSingleton.h"

#include <vector>

class Collectible;

class Collection : public AssetSingleton<Collection> {
    GF_TYPE(Collection, engine::DataAsset)
public:
    // A new list on every call; only usable entries (see CollectionEntries).
    virtual std::vector<Collectible*> Collectibles() const = 0;
};
