#include "app/GameTypes.h"

#include "engine/core/Reflection.h"
#include "game/input/EscapeManager.h"

namespace gatefall {

void RegisterAllTypes() {
    engine::TypeRegistry::Add<EscapeManager>();
}

}  // namespace gatefall
