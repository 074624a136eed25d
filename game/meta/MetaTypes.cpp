/*
 * Enters the component classes of the collection, its previews and the daily check into the
 * engine's type registry, all in one call.
 */
#include "game/meta/MetaTypes.h"

#include "engine/core/Reflection.h"
#include "game/meta/Collectible.h"
#include "game/meta/CollectionPreviewGenerator.h"
#include "game/meta/DailyActivityManager.h"
#include "game/meta/ItemCollection.h"

void RegisterMetaTypes() {
    engine::TypeRegistry::Add<Collectible>();
    engine::TypeRegistry::Add<ItemCollection>();
    engine::TypeRegistry::Add<DailyActivityManager>();
    engine::TypeRegistry::Add<CollectionPreviewGenerator>();
}
