/*
 * Picks the platform at compile time from predefined macros and lets one process-wide override
 * replace it at run time. IsMobile asks Current, so it follows the override too.
 */
#include "engine/platform/AppPlatform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {
namespace {

constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#elif defined(__EMSCRIPTEN__)
    return RuntimePlatform::WebGL;
#else
    // A Mac lands here as well, because TARGET_OS_IPHONE is 0 there.
    return RuntimePlatform::Desktop;
#endif
}

std::optional<RuntimePlatform> overridden;

}  // namespace

RuntimePlatform AppPlatform::Current() { return overridden.value_or(BuildPlatform()); }

bool AppPlatform::IsMobile() {
    const RuntimePlatform platform = Current();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

void AppPlatform::Override(std::optional<RuntimePlatform> platform) { overridden = platform; }

}  // namespace engine
