/*
 * Adds the sound and haptics components to the engine's type registry, one call per class. The
 * Audio base is left out because it is abstract and no object of it can be created; its concrete
 * subclasses are added instead. A new sound component needs both its include and its own Add line
 * here before scene data can name it.
 */
#include "game/audio/AudioTypes.h"

#include "engine/core/Reflection.h"
#include "game/audio/AmbientSound.h"
#include "game/audio/CollectibleUnlockedAudio.h"
#include "game/audio/CollectionElementFeaturedAudio.h"
#include "game/audio/CurrencyChangedAudio.h"
#include "game/audio/LevelCompletedAudio.h"
#include "game/audio/LevelFailedAudio.h"
#include "game/audio/LevelSummaryStartedAudio.h"
#include "game/audio/Music.h"
#include "game/audio/RewardPanelRequestedAudio.h"
#include "game/audio/SFX.h"
#include "game/audio/ScoreAddedAudio.h"
#include "game/audio/VibrationsManager.h"

void RegisterGameAudioTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Add<VibrationsManager>();
    TypeRegistry::Add<CollectibleUnlockedAudio>();
    TypeRegistry::Add<CollectionElementFeaturedAudio>();
    TypeRegistry::Add<CurrencyChangedAudio>();
    TypeRegistry::Add<LevelCompletedAudio>();
    TypeRegistry::Add<LevelFailedAudio>();
    TypeRegistry::Add<LevelSummaryStartedAudio>();
    TypeRegistry::Add<RewardPanelRequestedAudio>();
    TypeRegistry::Add<ScoreAddedAudio>();
    TypeRegistry::Add<AmbientSound>();
    TypeRegistry::Add<Music>();
    TypeRegistry::Add<SFX>();
}
