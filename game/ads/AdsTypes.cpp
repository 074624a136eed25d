/*
 * Adds the ad and purchase components to the type registry, so that loaded content can create
 * them.
 */
#include "game/ads/AdsTypes.h"

#include "engine/core/Reflection.h"
#include "game/ads/AppLovinAds.h"
#include "game/ads/IAPManager.h"
#include "game/ads/InterstitialAdPlacement.h"

void RegisterAdsTypes() {
    engine::TypeRegistry::Add<AppLovinAds>();
    engine::TypeRegistry::Add<InterstitialAdPlacement>();
    engine::TypeRegistry::Add<IAPManager>();
}
