/*
 * Plays each haptic as rumble on a game controller and falls back to a recorder when that cannot
 * be done. Play asks Controller() for a usable device on every request with a positive duration,
 * so unplugging and replugging are handled between calls. The opened controller is kept and owned
 * by the object until it detaches or the object is destroyed.
 */
#include "engine/platform/DeviceHaptics.h"

#include "engine/core/Log.h"
#include "engine/platform/RecordingHaptics.h"

#include <SDL.h>

namespace engine {
namespace {

// A controller's rumble where one is plugged in (looked for again while there is none, so one
// plugged in later is used); otherwise the request is recorded.
class ControllerRumbleHaptics final : public Haptics {
public:
    ControllerRumbleHaptics() { started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }
    ~ControllerRumbleHaptics() override {
        // The controller is closed before its subsystem is shut down.
        if (controller_) SDL_GameControllerClose(controller_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Play(HapticType type) override {
        const int ms = HapticMilliseconds(type);
        // SDL returns 0 on success, so a failed rumble also reaches the recorder.
        if (ms > 0 && Controller() && SDL_GameControllerRumble(controller_, kLow, kHigh, static_cast<Uint32>(ms)) == 0) return;
        recorded_.Play(type);
    }

private:
    static constexpr Uint16 kLow = 0x4000, kHigh = 0xA000;

    SDL_GameController* Controller() {
        if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
        // A detached controller's handle must be released before the search replaces it.
        if (controller_) SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        if (!started_) return nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* candidate = SDL_GameControllerOpen(i);
            if (candidate && SDL_GameControllerHasRumble(candidate)) {
                Log::Info("[Haptics] vibrations on the rumble of {}", SDL_GameControllerName(candidate));
                return controller_ = candidate;
            }
            // Opened only to test for rumble, so it is closed again.
            if (candidate) SDL_GameControllerClose(candidate);
        }
        return nullptr;
    }

    bool started_ = false;
    SDL_GameController* controller_ = nullptr;
    RecordingHaptics recorded_;
};

}  // namespace

std::shared_ptr<Haptics> MakeDeviceHaptics() { return std::make_shared<ControllerRumbleHaptics>(); }

}  // namespace engine
