#pragma once
// One section of the collection screen: the collection's collectibles of one type in a fixed grid
// of slots, shown while its tab is chosen. It is filled when the screen first opens; the currency
// section is the one shown first, featuring its first collectible. A section with more
// collectibles than slots shows those that fit and warns once, naming the ones left out.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/Text.h"
#include "game/events/MetaEvents.h"

#include <vector>

class Collectible;
class Collection;
class CollectionElement;

class CollectionSection : public engine::Component {
    GF_TYPE(CollectionSection, engine::Component)
public:
    static void DeclareFields(engine::Fields<CollectionSection>& f) {
        f("titleText", &CollectionSection::titleText)("elements", &CollectionSection::elements)("type", &CollectionSection::type);
    }

    engine::Ref<engine::Text> titleText;
    // The slots, in display order.
    std::vector<engine::Ref<CollectionElement>> elements;
    CollectibleType type = CollectibleType::None;

    void Awake() override;
    void OnDestroy() override;

    // Takes the collection's collectibles of this section's type (none without a collection),
    // then sets the section's visibility, its title and its slots.
    void Initialize(const Collection* collection);
    const std::vector<Collectible*>& Collectibles() const { return collectibles; }

private:
    void OnCollectionSectionChanged(const CollectionSectionChanged& e);
    // Shows the section and features its first collectible (none when it is empty).
    void Reveal();

    std::vector<Collectible*> collectibles;
};
