#pragma once
// A cosmetic item the player unlocks, placed on the root of each collectible's object template.
// Its id is the object's name (without the "(Clone)" suffix of copies), and that id is what the
// progress set stores, so renaming a template orphans its stored unlock.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/core/Template.h"
#include "game/events/MetaEvents.h"

#include <memory>
#include <string>

namespace engine {
class ShapePicture;
class Texture;
}  // namespace engine

class Collectible : public engine::Component {
    GF_TYPE(Collectible, engine::Component)
public:
    // What the platform appends to the name of an object made from a template.
    static constexpr const char* InstanceTag = "(Clone)";

    static void DeclareFields(engine::Fields<Collectible>& f) {
        f("type", &Collectible::type)("preview", &Collectible::preview);
    }

    // How the collectible is obtained.
    CollectibleType type = CollectibleType::None;
    // The authored preview: a small drawing of shapes.
    engine::TemplateRef preview;

    CollectibleType Type() const { return type; }
    const engine::TemplateRef& AuthoredPreview() const { return preview; }
    // The picture rendered of the collectible's template while the game runs (the collection's
    // preview generator), or none.
    const std::shared_ptr<engine::Texture>& RuntimePreview() const { return runtimePreview; }
    // Replaces the authored preview until it is set to none again.
    void SetPreview(std::shared_ptr<engine::Texture> picture) { runtimePreview = std::move(picture); }
    // Shows the preview on a picture: the rendered one when there is one, else the authored shapes.
    void ShowPreview(engine::ShapePicture& picture) const;

    // The object's name with every "(Clone)" removed.
    std::string UniqueId() const;
    // Starter items (type None) always are; others once the progress set holds their id.
    bool IsUnlocked() const;
    // Unlocked, and not waiting for its unlock to be announced: what the screens show, so that
    // a random unlock's selection does not give its stored result away.
    bool ShowsAsUnlocked() const { return IsUnlocked() && !announcementDue_; }
    // Stores the id (if new) and the last unlocked id, then raises CollectibleUnlocked; raised on
    // every call, so callers pick only locked collectibles.
    void Unlock();
    // The two halves of Unlock, for an unlock that is stored at once and shown later (the random
    // unlock's selection): the stored id and last unlocked id ...
    void StoreUnlock();
    // ... and CollectibleUnlocked.
    void AnnounceUnlock();

private:
    std::shared_ptr<engine::Texture> runtimePreview;
    bool announcementDue_ = false;
};
