/*
 * Adds the component classes of the collection UI to the engine's type registry, one call for each
 * class.
 */
#include "game/ui/collection/CollectionTypes.h"

#include "engine/core/Reflection.h"
#include "game/ui/collection/CollectibleUnlockedToast.h"
#include "game/ui/collection/CollectionElement.h"
#include "game/ui/collection/CollectionPanel.h"
#include "game/ui/collection/CollectionSection.h"
#include "game/ui/collection/CollectionTab.h"
#include "game/ui/collection/ShopButtonNotification.h"
#include "game/ui/collection/UnlockRandomCollectibleButton.h"
#include "game/ui/collection/UseCollectibleButton.h"

// Nothing here registers itself at program start: this has to be called before data that names one
// of these classes is loaded, and a new component needs its own line.
void RegisterCollectionTypes() {
    engine::TypeRegistry::Add<CollectionElement>();
    engine::TypeRegistry::Add<CollectionSection>();
    engine::TypeRegistry::Add<CollectionTab>();
    engine::TypeRegistry::Add<CollectionPanel>();
    engine::TypeRegistry::Add<UnlockRandomCollectibleButton>();
    engine::TypeRegistry::Add<CollectibleUnlockedToast>();
    engine::TypeRegistry::Add<ShopButtonNotification>();
    engine::TypeRegistry::Add<UseCollectibleButton>();
}
