#include "app/GameTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/Reflection.h"
#include "game/input/EscapeManager.h"

namespace gatefall {

void RegisterAllTypes() {
    engine::RegisterAudioTypes();
    engine::TypeRegistry::Add<EscapeManager>();
}

}  // namespace gatefall
