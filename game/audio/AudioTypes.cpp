/*
 * Makes VibrationsManager known to the engine's type registry; no other type is added.
 */
#include "game/audio/AudioTypes.h"

#include "engine/core/Reflection.h"
#include "game/audio/VibrationsManager.h"

void RegisterGameAudioTypes() { engine::TypeRegistry::Add<VibrationsManager>(); }
