/*
 * Logs activation and initialisation, and holds the one process-wide instance that Use replaces
 * and Current hands out.
 */
#include "engine/platform/SocialSdk.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::shared_ptr<SocialSdk>& SocialSdkInUse() {
    static std::shared_ptr<SocialSdk> sdk;
    return sdk;
}
}  // namespace

void SocialSdk::ActivateApp() { Log::Info("[Facebook] activate app"); }

void SocialSdk::Init() {
    initialized_ = true;
    Log::Info("[Facebook] initialise");
}

// The pointer does not own: a later Use may destroy its object.
SocialSdk* SocialSdk::Current() { return SocialSdkInUse().get(); }

void SocialSdk::Use(std::shared_ptr<SocialSdk> sdk) { SocialSdkInUse() = std::move(sdk); }

}  // namespace engine
