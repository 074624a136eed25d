/*
 * Puts the key asset and the components that feed the outside services into the type registry, so
 * that loaded files can name them.
 */
#include "game/analytics/AnalyticsTypes.h"

#include "game/analytics/AppsFlyerManager.h"
#include "game/analytics/FacebookManager.h"
#include "game/analytics/FlurryAnalytics.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/analytics/KeyManager.h"
#include "game/analytics/KeyScrambler.h"
#include "game/analytics/PallexManager.h"
#include "game/analytics/SDKRelatedObject.h"
#include "game/analytics/TemplateAnalyticsParameters.h"

void RegisterAnalyticsTypes() {
    // The services' start-up code reads its keys through KeyManager, so the asset's class has to
    // be loadable along with the components. A new service component needs its include above and a
    // line here.
    engine::TypeRegistry::Add<KeyManager>();
    engine::TypeRegistry::Add<KeyManagement::Internal::KeyScrambler>();
    engine::TypeRegistry::Add<GameAnalyticsManager>();
    engine::TypeRegistry::Add<TemplateAnalyticsParameters>();
    engine::TypeRegistry::Add<FlurryAnalytics>();
    engine::TypeRegistry::Add<AppsFlyerManager>();
    engine::TypeRegistry::Add<FacebookManager>();
    engine::TypeRegistry::Add<PallexManager>();
    engine::TypeRegistry::Add<SDKRelatedObject>();
}
