/*
 * Fills the type registry that loading relies on, the engine's types first and then the game's,
 * one call per group. It has to run before the first scene or data asset is loaded; RunPlay calls
 * it first of all. A new group needs its call added here.
 */
#include "app/GameTypes.h"

#include "engine/ads/AdsTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"
#include "game/audio/AudioTypes.h"
#include "game/devtools/DevtoolsTypes.h"
#include "game/ads/AdsTypes.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/input/EscapeManager.h"
#include "game/input/InputTypes.h"
#include "game/levels/LevelTypes.h"
#include "game/localization/LocalizationTypes.h"
#include "game/ui/collection/CollectionTypes.h"
#include "game/ui/effects/EffectsTypes.h"
#include "game/ui/hud/HudTypes.h"
#include "game/meta/MetaTypes.h"
#include "game/ui/panels/PanelTypes.h"
#include "game/rendering/RenderingTypes.h"
#include "game/util/UtilTypes.h"

namespace gatefall {

void RegisterAllTypes() {
    engine::RegisterCoreTypes();
    engine::RegisterAdsTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUITypes();
    // Registered directly, without a group function of its own.
    engine::TypeRegistry::Add<EscapeManager>();
    RegisterUtilTypes();
    RegisterInputTypes();
    RegisterLevelTypes();
    RegisterGameplayTypes();
    RegisterEffectsTypes();
    RegisterLocalizationTypes();
    RegisterHudTypes();
    RegisterGameAudioTypes();
    RegisterAnalyticsTypes();
    // Unqualified, so this is the game's function and not the engine's of the same name, called
    // above.
    RegisterAdsTypes();
    RegisterMetaTypes();
    RegisterPanelTypes();
    RegisterRenderingTypes();
    RegisterDevtoolsTypes();
    RegisterCollectionTypes();
}

}  // namespace gatefall
