/*
 * Adds the simulated player's settings class to the engine's type registry.
 */
#include "qa/QaTypes.h"

#include "engine/core/Reflection.h"
#include "qa/SimulatedPlayerSettings.h"

void RegisterQaTypes() { engine::TypeRegistry::Add<SimulatedPlayerSettings>(); }
