/*
 * Links the unlock event to the base's Play; the event's contents are ignored, and -1 asks for a
 * random clip.
 */
#include "game/audio/CollectibleUnlockedAudio.h"

void CollectibleUnlockedAudio::Subscribe() { Ostra::Event<CollectibleUnlocked>::AddListener({this, &CollectibleUnlockedAudio::OnCollectibleUnlocked}); }

void CollectibleUnlockedAudio::Unsubscribe() { Ostra::Event<CollectibleUnlocked>::RemoveListener({this, &CollectibleUnlockedAudio::OnCollectibleUnlocked}); }

void CollectibleUnlockedAudio::OnCollectibleUnlocked(const CollectibleUnlocked&) {
    Play(-1);
}
