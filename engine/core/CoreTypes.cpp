/*
 * Puts Theme into the name-to-type map that TypeRegistry::Find searches.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/Theme.h"

namespace engine {

void RegisterCoreTypes() { TypeRegistry::Add<Theme>(); }

}  // namespace engine
