/*
 * Adds the concrete feedback components and the feedback table asset to the engine's type
 * registry, one call per class.
 */
#include "game/ui/effects/EffectsTypes.h"

#include "engine/core/Reflection.h"
#include "game/ui/effects/FeedbackEventManager.h"
#include "game/ui/effects/FeedbackImage.h"
#include "game/ui/effects/FeedbackMessage.h"
#include "game/ui/effects/FeedbackPlacementData.h"
#include "game/ui/effects/FirstTimeHint.h"
#include "game/ui/effects/ScoreFeedbackMessage.h"
#include "game/ui/effects/SoundsBall.h"
#include "game/ui/effects/UICompositeAnimation.h"
#include "game/ui/effects/UIParticleJumpAnimation.h"
#include "game/ui/effects/UIRotateAnimation.h"
#include "game/ui/effects/UIShakeAnimation.h"

// The list is kept by hand, so a new class needs its own line here. FeedbackGraphic has none
// because it is an abstract template; its concrete subclasses stand in for it.
void RegisterEffectsTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Add<FeedbackPlacementData>();
    TypeRegistry::Add<FeedbackEventManager>();
    TypeRegistry::Add<SoundsBall>();
    TypeRegistry::Add<FirstTimeHint>();
    TypeRegistry::Add<FeedbackImage>();
    TypeRegistry::Add<FeedbackMessage>();
    // Listed beside its base FeedbackMessage, since each is a component in its own right.
    TypeRegistry::Add<ScoreFeedbackMessage>();
    TypeRegistry::Add<UICompositeAnimation>();
    TypeRegistry::Add<UIParticleJumpAnimation>();
    TypeRegistry::Add<UIRotateAnimation>();
    TypeRegistry::Add<UIShakeAnimation>();
}
