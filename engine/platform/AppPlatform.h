#pragma once
// Which kind of device the game runs on. Services with per-platform keys (ad units, analytics)
// read the Android or the iOS value only on a phone; on a desktop or in the browser they read none.
#include <optional>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhonePlayer, WebGL };

class AppPlatform {
public:
    // The platform of this build, unless overridden.
    static RuntimePlatform Current();
    // Android or iPhone.
    static bool IsMobile();
    // Tests of per-platform behaviour pretend to run elsewhere; nullopt goes back to the build's own.
    static void Override(std::optional<RuntimePlatform> platform);
};

}  // namespace engine
