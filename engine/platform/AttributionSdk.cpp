/*
 * Writes each attribution call to the log and does nothing else with it: the receiver is neither
 * kept nor called back. The instance in use sits in one shared slot, null until Use sets it.
 */
#include "engine/platform/AttributionSdk.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::shared_ptr<AttributionSdk>& AttributionSdkInUse() {
    static std::shared_ptr<AttributionSdk> sdk;
    return sdk;
}
}  // namespace

void AttributionSdk::Initialize(const std::string& devKey, const std::string& appId, AttributionReceiver* receiver) {
    Log::Info("[AppsFlyer] initialise: developer key of {} characters, app id \"{}\", {}", devKey.size(), appId,
              receiver ? "with a conversion-data receiver" : "without a receiver");
}

void AttributionSdk::Start() { Log::Info("[AppsFlyer] start"); }

// Before "::" only types and namespaces are looked up, so Log::Info reaches the logger class, not
// this method.
void AttributionSdk::Log(const std::string& tag, const std::string& text) { Log::Info("[AppsFlyer] {}: {}", tag, text); }

AttributionSdk* AttributionSdk::Current() { return AttributionSdkInUse().get(); }

void AttributionSdk::Use(std::shared_ptr<AttributionSdk> sdk) { AttributionSdkInUse() = std::move(sdk); }

}  // namespace engine
