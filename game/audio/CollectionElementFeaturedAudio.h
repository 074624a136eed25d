#pragma once
// A collectible was featured on the collection screen.
#include "game/audio/Audio.h"
#include "game/events/MetaEvents.h"

class CollectionElementFeaturedAudio final : public Audio {
    GF_TYPE(CollectionElementFeaturedAudio, Audio)
protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnCollectionElementFeatured(const CollectionElementFeatured&);
};
