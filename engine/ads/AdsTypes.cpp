/*
 * Makes the settings class known to the TypeRegistry through one explicit call.
 */
#include "engine/ads/AdsTypes.h"

#include "engine/ads/LocalAdNetworkSettings.h"

namespace engine {
void RegisterAdsTypes() { TypeRegistry::Add<LocalAdNetworkSettings>(); }
}  // namespace engine
