#pragma once
// Haptics for a machine without a haptic engine: each request is logged as one line ("[Haptics]
// LightImpact", at the debug level), so a designer or a test sees what a phone would have felt.
// The latest requests are kept in order for tests to read; older ones are let go, so a game that
// runs for hours (every ball impact is a request) does not grow with them.
#include "engine/platform/Haptics.h"

#include <cstddef>
#include <deque>

namespace engine {

class RecordingHaptics final : public Haptics {
public:
    static constexpr size_t kDefaultWindow = 256;

    explicit RecordingHaptics(size_t window = kDefaultWindow) : window_(window) {}

    void Play(HapticType type) override;
    // The latest requests (at most the window's length), None included, oldest first.
    const std::deque<HapticType>& Played() const { return played_; }

private:
    size_t window_;
    std::deque<HapticType> played_;
};

}  // namespace engine
