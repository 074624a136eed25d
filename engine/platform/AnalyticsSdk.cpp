/*
 * Holds the run's analytics SDK in one shared slot, null until Use fills it; Current lends a
 * non-owning pointer.
 */
#include "engine/platform/AnalyticsSdk.h"

namespace engine {
namespace {
std::shared_ptr<AnalyticsSdk>& AnalyticsSdkInUse() {
    static std::shared_ptr<AnalyticsSdk> sdk;
    return sdk;
}
}  // namespace

AnalyticsSdk* AnalyticsSdk::Current() { return AnalyticsSdkInUse().get(); }

void AnalyticsSdk::Use(std::shared_ptr<AnalyticsSdk> sdk) { AnalyticsSdkInUse() = std::move(sdk); }

}  // namespace engine
