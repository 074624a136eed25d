/*
 * Adds the game's component classes to the engine's type registry in a single call. The headers
 * are included because each class is passed as a template argument. A component added to the game
 * needs both its include and its line in the function below.
 */
#include "game/gameplay/GameplayTypes.h"

#include "engine/core/Reflection.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/BallsAdding.h"
#include "game/gameplay/BallsDivide.h"
#include "game/gameplay/BallsMultiplier.h"
#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/BallsSubstractive.h"
#include "game/gameplay/BottomLid.h"
#include "game/gameplay/BottomScreenTrigger.h"
#include "game/gameplay/CameraFollow.h"
#include "game/gameplay/CameraWidthFit.h"
#include "game/gameplay/CourseBounds.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/FinishRope.h"
#include "game/gameplay/FinishTrigger.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LabelScaler.h"
#include "game/gameplay/RopePart.h"
#include "game/gameplay/Start.h"
#include "game/gameplay/TrailManager.h"

// Has to run before a scene or template file that names one of these classes is loaded, as such
// files refer to them by their registered names.
void RegisterGameplayTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Add<GameManager>();
    TypeRegistry::Add<Ball>();
    TypeRegistry::Add<BallsSpawner>();
    TypeRegistry::Add<BottomLid>();
    TypeRegistry::Add<TrailManager>();
    TypeRegistry::Add<BallsAdding>();
    TypeRegistry::Add<BallsMultiplier>();
    TypeRegistry::Add<BallsDivide>();
    TypeRegistry::Add<BallsSubstractive>();
    TypeRegistry::Add<LabelScaler>();
    TypeRegistry::Add<FinishTrigger>();
    TypeRegistry::Add<Finish>();
    TypeRegistry::Add<FinishRope>();
    TypeRegistry::Add<RopePart>();
    TypeRegistry::Add<Start>();
    TypeRegistry::Add<CameraFollow>();
    TypeRegistry::Add<CameraWidthFit>();
    TypeRegistry::Add<BottomScreenTrigger>();
    TypeRegistry::Add<CourseBounds>();
}
