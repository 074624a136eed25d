#pragma once
// One slot of the collection screen (and its large featured element): the collectible's preview,
// tinted `lockedColor` and marked with the lock while it is locked, and a border while it is the
// featured one. Pressing it (a Button on the same object) features its collectible. An element
// with no collectible hides itself.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/ShapePicture.h"
#include "game/events/MetaEvents.h"

#include <glm/vec4.hpp>

class Collectible;

class CollectionElement : public engine::Component {
    GF_TYPE(CollectionElement, engine::Component)
public:
    static void DeclareFields(engine::Fields<CollectionElement>& f) {
        f("previewImage", &CollectionElement::previewImage)("lockIcon", &CollectionElement::lockIcon)
         ("lockedColor", &CollectionElement::lockedColor)("featuredBorder", &CollectionElement::featuredBorder);
    }

    engine::Ref<engine::ShapePicture> previewImage;
    engine::Ref<engine::GameObject> lockIcon;
    glm::vec4 lockedColor{0.25f, 0.25f, 0.35f, 1.0f};
    engine::Ref<engine::GameObject> featuredBorder;

    void Awake() override;
    void OnDestroy() override;

    Collectible* GetCollectible() const { return collectible; }
    void SetCollectible(Collectible* value) { collectible = value; }
    // Shows the collectible as it is now, or hides the element when it has none.
    void UpdatePreview();

private:
    void Press();
    void OnCollectionElementFeatured(const CollectionElementFeatured& e);
    void OnCollectibleUnlocked(const CollectibleUnlocked& e);

    // Owned by the collection's templates, which live as long as the game.
    Collectible* collectible = nullptr;
};
