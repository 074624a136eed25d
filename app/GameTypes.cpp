#include "app/GameTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/input/EscapeManager.h"
#include "game/input/InputTypes.h"
#include "game/levels/LevelTypes.h"
#include "game/util/UtilTypes.h"

namespace gatefall {

void RegisterAllTypes() {
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::TypeRegistry::Add<EscapeManager>();
    RegisterUtilTypes();
    RegisterInputTypes();
    RegisterLevelTypes();
    RegisterGameplayTypes();
}

}  // namespace gatefall
