#pragma once
// The game's collection asset class: any template with a Collectible on its root.
#include "engine/core/Component.h"
#include "game/meta/CollectionOf.h"

class ItemCollection : public CollectionOf<engine::Component> {
    GF_TYPE(ItemCollection, CollectionOf<engine::Component>)
};
