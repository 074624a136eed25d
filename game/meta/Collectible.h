#pragma once
// A cosmetic item the player unlocks, placed on the root of each collectible's object template.
// Its id is the object's name (without the "(Clone)" suffix of copies), and that id is what the
// progress set stores, so renaming a template orphans its stored unlock.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/core/Template.h"
#include "game/events/MetaEvents.h"

#include <string>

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
    // The preview made while the game runs, when there is one; otherwise the authored one.
    const engine::TemplateRef& Preview() const { return runtimePreview ? runtimePreview : preview; }
    // Replaces the preview until it is set to none again.
    void SetPreview(engine::TemplateRef picture) { runtimePreview = std::move(picture); }

    // The object's name with every "(Clone)" removed.
    std::string UniqueId() const;
    // Starter items (type None) always are; others once the progress set holds their id.
    bool IsUnlocked() const;
    // Stores the id (if new) and the last unlocked id, then raises CollectibleUnlocked; raised on
    // every call, so callers pick only locked collectibles.
    void Unlock();
    // The two halves of Unlock, for an unlock that is stored at once and shown later (the random
    // unlock's selection): the stored id and last unlocked id ...
    void StoreUnlock();
    // ... and CollectibleUnlocked.
    void AnnounceUnlock();

private:
    engine::TemplateRef runtimePreview;
};
