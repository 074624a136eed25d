/*
 * Adds the three classes to the type registry, so it has to run before content naming them is
 * loaded.
 */
#include "game/levels/LevelTypes.h"

#include "engine/core/Reflection.h"
#include "game/levels/CustomLevel.h"
#include "game/levels/LevelAutoStart.h"
#include "game/levels/LevelManager.h"

void RegisterLevelTypes() {
    engine::TypeRegistry::Add<CustomLevel>();
    engine::TypeRegistry::Add<LevelManager>();
    engine::TypeRegistry::Add<LevelAutoStart>();
}
