/*
 * Picks the running phone platform's development value; the production fields take no part here.
 */
#include "game/analytics/MobileKeyPairWithEnviro.h"

#include "engine/platform/AppPlatform.h"

std::string MobileKeyPairWithEnviro::Key() const {
    if (!engine::AppPlatform::IsMobile()) return "";
    return engine::AppPlatform::Current() == engine::RuntimePlatform::Android ? AndroidKey() : IOSKey();
}
