/*
 * Ties a collectible to its saved progress by an id worked out from the object's name on each
 * call, so a template and its copies share one unlock. Unlocking runs in two steps, store then
 * announce, linked by a flag that lives in this object only and is not saved.
 */
#include "game/meta/Collectible.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ShapePicture.h"
#include "game/persistence/CollectionSavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LastUnlockedCollectibleSavable.h"

std::string Collectible::UniqueId() const {
    std::string id = GetGameObject().Name();
    const std::string tag = InstanceTag;
    // The search goes on from the place of the cut: "Ball(Clone)(Clone)" loses both and gives
    // "Ball".
    for (size_t at = id.find(tag); at != std::string::npos; at = id.find(tag, at)) id.erase(at, tag.size());
    return id;
}

void Collectible::ShowPreview(engine::ShapePicture& picture) const {
    picture.SetPicture(preview);
    picture.SetRendered(runtimePreview);
}

bool Collectible::IsUnlocked() const {
    return type == CollectibleType::None || GameState::Default().Get<CollectionSavable>()->IsUnlocked(UniqueId());
}

void Collectible::Unlock() {
    StoreUnlock();
    AnnounceUnlock();
}

void Collectible::StoreUnlock() {
    const std::string id = UniqueId();
    announcementDue_ = true;
    GameState::Default().Get<CollectionSavable>()->Unlock(id);
    GameState::Default().Get<LastUnlockedCollectibleSavable>()->SetValue(id);
}

void Collectible::AnnounceUnlock() {
    // Cleared before the event, so that listeners asking ShowsAsUnlocked no longer find it held
    // back.
    announcementDue_ = false;
    CollectibleUnlocked{engine::Ref<Collectible>(this)}.Invoke();
}

std::string ObjectId(const Collectible& collectible) { return collectible.UniqueId(); }
CollectibleType CollectibleTypeOf(const Collectible& collectible) { return collectible.Type(); }
