/*
 * Picks the value for the running phone platform; a phone other than Android reads iOSKey.
 */
#include "game/analytics/MobileKeyPair.h"

#include "engine/platform/AppPlatform.h"

std::string MobileKeyPair::Key() const {
    if (!engine::AppPlatform::IsMobile()) return "";
    return engine::AppPlatform::Current() == engine::RuntimePlatform::Android ? androidKey.GetValue() : iOSKey.GetValue();
}
