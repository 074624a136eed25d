/*
 * Registers one type, the level number placed in the scene.
 */
#include "game/ui/hud/HudTypes.h"

#include "engine/core/Reflection.h"
#include "game/ui/hud/LevelIndexDisplaySceneObject.h"

void RegisterHudTypes() { engine::TypeRegistry::Add<LevelIndexDisplaySceneObject>(); }
