/*
 * Listens for the featured event between the base's Awake and OnDestroy, and answers each one with
 * a random clip, whichever element it was about.
 */
#include "game/audio/CollectionElementFeaturedAudio.h"

void CollectionElementFeaturedAudio::Subscribe() { Ostra::Event<CollectionElementFeatured>::AddListener({this, &CollectionElementFeaturedAudio::OnCollectionElementFeatured}); }

void CollectionElementFeaturedAudio::Unsubscribe() { Ostra::Event<CollectionElementFeatured>::RemoveListener({this, &CollectionElementFeaturedAudio::OnCollectionElementFeatured}); }

void CollectionElementFeaturedAudio::OnCollectionElementFeatured(const CollectionElementFeatured&) {
    Play(-1);
}
