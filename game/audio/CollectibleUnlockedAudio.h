/*
 * Sound for one event: the base calls Subscribe from its Awake and Unsubscribe from its OnDestroy.
 */
#pragma once
// A collectible was unlocked.
#include "game/audio/Audio.h"
#include "game/events/MetaEvents.h"

class CollectibleUnlockedAudio final : public Audio {
    GF_TYPE(CollectibleUnlockedAudio, Audio)
protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnCollectibleUnlocked(const CollectibleUnlocked&);
};
