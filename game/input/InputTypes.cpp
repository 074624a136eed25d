/*
 * Has to run before content that names TouchInputManager is loaded.
 */
#include "game/input/InputTypes.h"

#include "game/input/TouchInputManager.h"

void RegisterInputTypes() { engine::TypeRegistry::Add<TouchInputManager>(); }
