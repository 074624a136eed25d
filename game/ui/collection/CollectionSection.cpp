/*
 * Picks the collectibles of one type out of the collection and deals them to the slots in order.
 * Tabs work through CollectionSectionChanged: each section compares the event's type with its own
 * and either reveals or hides itself. Revealing also features the first collectible, which is how
 * the large element follows the tab.
 */
#include "game/ui/collection/CollectionSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/localization/LocalizationManager.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/ui/collection/CollectionElement.h"

void CollectionSection::Awake() {
    Ostra::Event<CollectionSectionChanged>::AddListener({this, &CollectionSection::OnCollectionSectionChanged});
}

void CollectionSection::OnDestroy() {
    Ostra::Event<CollectionSectionChanged>::RemoveListener({this, &CollectionSection::OnCollectionSectionChanged});
}

void CollectionSection::Initialize(const Collection* collection) {
    // A second Initialize starts from an empty list, so nothing is listed twice; without a
    // collection it stays empty.
    collectibles.clear();
    if (collection)
        for (Collectible* collectible : collection->Collectibles())
            if (collectible->Type() == type) collectibles.push_back(collectible);

    // Has to follow the filling of the list, because Reveal features its first entry.
    if (type == CollectibleType::Currency) Reveal();
    else GetGameObject().SetActive(false);

    // The text key is a fixed prefix plus the type's name, so each section type needs its own
    // localized entry.
    if (engine::Text* title = titleText.Get())
        title->SetText(LocalizationManager::Localize("CollectionSection" + std::string(engine::EnumName(type))));

    for (size_t i = 0; i < elements.size(); ++i) {
        CollectionElement* element = elements[i].Get();
        if (!element) continue;
        // With 2 collectibles and 4 slots, slots 0 and 1 are filled; slots 2 and 3 get null, and
        // UpdatePreview hides them.
        element->SetCollectible(i < collectibles.size() ? collectibles[i] : nullptr);
        element->UpdatePreview();
    }
    if (collectibles.size() > elements.size()) {
        std::string left;
        // Starts at the first index that has no slot: 6 collectibles for 4 slots lists those at 4
        // and 5.
        for (size_t i = elements.size(); i < collectibles.size(); ++i) left += (left.empty() ? "" : ", ") + collectibles[i]->UniqueId();
        engine::Log::Warning("[CollectionSection] {}: {} collectibles of type {} for {} slots; not shown: {}",
                             GetGameObject().Path(), collectibles.size(), engine::EnumName(type), elements.size(), left);
    }
}

void CollectionSection::OnCollectionSectionChanged(const CollectionSectionChanged& e) {
    if (e.Type == type) Reveal();
    else GetGameObject().SetActive(false);
}

void CollectionSection::Reveal() {
    GetGameObject().SetActive(true);
    // An empty section still raises the event, with null, so that the collectible of the previous
    // tab doesn't stay featured.
    CollectionElementFeatured{engine::Ref<Collectible>(collectibles.empty() ? nullptr : collectibles.front())}.Invoke();
}
