#include "engine/platform/DeviceHaptics.h"

#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/UserGesture.h"

#include <emscripten.h>

namespace engine {
namespace {

// 1 when the browser took the vibration, 0 where it has no Vibration API or refused it.
EM_JS(int, GfVibrate, (int ms), {
    if (typeof navigator.vibrate !== "function") return 0;
    try {
        return navigator.vibrate(ms) ? 1 : 0;
    } catch (error) {
        return 0;
    }
});

class BrowserVibrationHaptics final : public Haptics {
public:
    void Play(HapticType type) override {
        const int ms = HapticMilliseconds(type);
        // Before the first gesture a browser refuses (and warns about) every vibration.
        if (ms > 0 && UserGestureSeen() && GfVibrate(ms)) return;
        recorded_.Play(type);
    }

private:
    RecordingHaptics recorded_;
};

}  // namespace

std::shared_ptr<Haptics> MakeDeviceHaptics() { return std::make_shared<BrowserVibrationHaptics>(); }

}  // namespace engine
