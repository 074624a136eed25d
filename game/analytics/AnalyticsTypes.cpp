/*
 * Adds the key asset and its scrambler settings to the type registry.
 */
#include "game/analytics/AnalyticsTypes.h"

#include "game/analytics/KeyManager.h"
#include "game/analytics/KeyScrambler.h"

void RegisterAnalyticsTypes() {
    engine::TypeRegistry::Add<KeyManager>();
    engine::TypeRegistry::Add<KeyManagement::Internal::KeyScrambler>();
}
