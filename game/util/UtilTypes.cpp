/*
 * Adds the concrete Variable types to the engine's type registry, one call per type, so a new
 * variable type needs its own line here before an asset can name it.
 */
#include "game/util/UtilTypes.h"

#include "engine/core/Reflection.h"
#include "game/util/BoolVariable.h"
#include "game/util/CurveVariable.h"
#include "game/util/FloatVariable.h"
#include "game/util/IntVariable.h"
#include "game/util/StringVariable.h"
#include "game/util/Vector2Variable.h"
#include "game/util/Vector3Variable.h"

void RegisterUtilTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Add<IntVariable>();
    TypeRegistry::Add<FloatVariable>();
    TypeRegistry::Add<CurveVariable>();
    TypeRegistry::Add<StringVariable>();
    TypeRegistry::Add<BoolVariable>();
    TypeRegistry::Add<Vector2Variable>();
    TypeRegistry::Add<Vector3Variable>();
}
