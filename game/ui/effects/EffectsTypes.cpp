#include "game/ui/effects/EffectsTypes.h"

#include "engine/core/Reflection.h"
#include "game/ui/effects/FeedbackEventManager.h"
#include "game/ui/effects/FeedbackPlacementData.h"
#include "game/ui/effects/SoundsBall.h"

void RegisterEffectsTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Add<FeedbackPlacementData>();
    TypeRegistry::Add<FeedbackEventManager>();
    TypeRegistry::Add<SoundsBall>();
}
