#pragma once
// The engine systems every run of the game has (the play session, the level validator), added in
// the order their frame phases need: input first, then physics, tweens and drawing.
#include "engine/core/Runtime.h"

namespace gatefall {

void AddGameSystems(engine::Runtime& runtime);

}  // namespace gatefall
