/*
 * Holds one process-wide pointer, null until set, and does not own it.
 */
#include "engine/ads/AdMediationSdk.h"

namespace engine {
namespace {
AdMediationSdk* currentSdk = nullptr;
}

AdMediationSdk* AdMediationSdk::Current() { return currentSdk; }
void AdMediationSdk::SetCurrent(AdMediationSdk* sdk) { currentSdk = sdk; }

}  // namespace engine
