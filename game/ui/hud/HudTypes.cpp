#include "game/ui/hud/HudTypes.h"

#include "engine/core/Reflection.h"
#include "game/ui/hud/ComboMultiplierCounter.h"
#include "game/ui/hud/CurrencyCounter.h"
#include "game/ui/hud/LevelIndexDisplay.h"
#include "game/ui/hud/LevelIndexDisplaySceneObject.h"
#include "game/ui/hud/BallGoalProgressBar.h"
#include "game/ui/hud/LevelProgressBar.h"
#include "game/ui/hud/RewardProgressBar.h"
#include "game/ui/hud/ScoreCounter.h"

void RegisterHudTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Add<Counter>();
    TypeRegistry::Add<CurrencyCounter>();
    TypeRegistry::Add<ScoreCounter>();
    TypeRegistry::Add<ComboMultiplierCounter>();
    TypeRegistry::Add<ProgressBar>();
    TypeRegistry::Add<LevelProgressBar>();
    TypeRegistry::Add<BallGoalProgressBar>();
    TypeRegistry::Add<RewardProgressBar>();
    TypeRegistry::Add<LevelIndexDisplay>();
    TypeRegistry::Add<LevelIndexDisplaySceneObject>();
}
