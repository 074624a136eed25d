#include "engine/platform/SocialSdk.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::shared_ptr<SocialSdk>& SocialSdkInUse() {
    static std::shared_ptr<SocialSdk> sdk = std::make_shared<SocialSdk>();
    return sdk;
}
}  // namespace

void SocialSdk::ActivateApp() { Log::Info("[Facebook] activate app"); }

void SocialSdk::Init() {
    initialized_ = true;
    Log::Info("[Facebook] initialise");
}

SocialSdk& SocialSdk::Current() { return *SocialSdkInUse(); }

void SocialSdk::Use(std::shared_ptr<SocialSdk> sdk) { SocialSdkInUse() = sdk ? std::move(sdk) : std::make_shared<SocialSdk>(); }

}  // namespace engine
