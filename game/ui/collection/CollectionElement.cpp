/*
 * Shows one collectible and announces a press as a CollectionElementFeatured event. The press
 * doesn't touch the border itself: listening elements compare the event's collectible with their
 * own. SetCollectible only stores the pointer, so UpdatePreview has to follow it.
 */
#include "game/ui/collection/CollectionElement.h"

#include "engine/core/GameObject.h"
#include "game/meta/Collectible.h"
#include "game/ui/panels/ButtonBinding.h"

void CollectionElement::Awake() {
    // An element without a button (the featured one may have none) is only shown.
    if (auto* button = GetGameObject().GetComponent<engine::Button>()) BindClick(*this, button, [this] { Press(); }, "button");
    Ostra::Event<CollectionElementFeatured>::AddListener({this, &CollectionElement::OnCollectionElementFeatured});
    Ostra::Event<CollectibleUnlocked>::AddListener({this, &CollectionElement::OnCollectibleUnlocked});
}

void CollectionElement::OnDestroy() {
    Ostra::Event<CollectionElementFeatured>::RemoveListener({this, &CollectionElement::OnCollectionElementFeatured});
    Ostra::Event<CollectibleUnlocked>::RemoveListener({this, &CollectionElement::OnCollectibleUnlocked});
}

void CollectionElement::UpdatePreview() {
    if (!collectible) {
        GetGameObject().SetActive(false);
        return;
    }
    // Brings back an element that an earlier call hid while it had no collectible.
    GetGameObject().SetActive(true);
    const bool unlocked = collectible->ShowsAsUnlocked();
    if (engine::ShapePicture* picture = previewImage.Get()) {
        collectible->ShowPreview(*picture);
        // The colour is written in both cases, so a picture tinted while locked turns white again
        // after the unlock.
        picture->color = unlocked ? glm::vec4(1.0f) : lockedColor;
    }
    if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(!unlocked);
}

void CollectionElement::Press() {
    if (collectible) CollectionElementFeatured{engine::Ref<Collectible>(collectible)}.Invoke();
}

void CollectionElement::OnCollectionElementFeatured(const CollectionElementFeatured& e) {
    // The first test matters when the event carries no collectible: two null pointers would
    // compare equal and put the border on an empty element.
    if (engine::GameObject* border = featuredBorder.Get()) border->SetActive(collectible && e.Collectible.Get() == collectible);
}

// The event isn't compared with this element's collectible; any unlock refreshes it.
void CollectionElement::OnCollectibleUnlocked(const CollectibleUnlocked&) { UpdatePreview(); }
