/*
 * Opens and closes the collection screen on events and keeps the large featured element in step
 * with the one last featured. The sections are filled on the first Show, not in Awake, and
 * `isInitialized` keeps later openings from filling them again.
 */
#include "game/ui/collection/CollectionPanel.h"

#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/ui/collection/CollectionElement.h"
#include "game/ui/collection/CollectionSection.h"

void CollectionPanel::Awake() {
    Ostra::Event<BackToHomeRequested>::AddListener({this, &CollectionPanel::OnBackToHomeRequested});
    Ostra::Event<CollectionPanelRequested>::AddListener({this, &CollectionPanel::OnCollectionPanelRequested});
    // Has to be in place before the first Show, because filling the currency section already
    // raises this event.
    Ostra::Event<CollectionElementFeatured>::AddListener({this, &CollectionPanel::OnCollectionElementFeatured});
    SubscribeEscape();
}

void CollectionPanel::OnDestroy() {
    // Each removal names the same object and method as its counterpart in Awake; a listener added
    // there needs its line here too.
    Ostra::Event<BackToHomeRequested>::RemoveListener({this, &CollectionPanel::OnBackToHomeRequested});
    Ostra::Event<CollectionPanelRequested>::RemoveListener({this, &CollectionPanel::OnCollectionPanelRequested});
    Ostra::Event<CollectionElementFeatured>::RemoveListener({this, &CollectionPanel::OnCollectionElementFeatured});
    UnsubscribeEscape();
}

void CollectionPanel::Show(bool shouldAnimate) {
    if (!isInitialized) {
        const auto collection = Collection::Instance();
        // Runs before Panel::Show, so the slots have their contents when the panel opens. Empty
        // references in the list are skipped.
        for (const auto& section : sections)
            if (CollectionSection* s = section.Get()) s->Initialize(collection.get());
        isInitialized = true;
    }
    Panel::Show(shouldAnimate);
}

void CollectionPanel::OnBackToHomeRequested(const BackToHomeRequested&) { Hide(true); }

void CollectionPanel::OnCollectionPanelRequested(const CollectionPanelRequested&) { Show(true); }

void CollectionPanel::OnCollectionElementFeatured(const CollectionElementFeatured& e) {
    CollectionElement* featured = featuredElement.Get();
    if (!featured) return;
    // The event carries null when an empty section is revealed; UpdatePreview then hides the large
    // element.
    featured->SetCollectible(e.Collectible.Get());
    featured->UpdatePreview();
}
