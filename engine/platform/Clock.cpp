/*
 * Keeps the clock in use in one shared slot that starts out with a SystemClock.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/SystemClock.h"

namespace engine {
namespace {

std::shared_ptr<const Clock>& ClockInUse() {
    static std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

const Clock& Clock::Current() { return *ClockInUse(); }

void Clock::Use(std::shared_ptr<const Clock> clock) {
    // Null is replaced here because Current dereferences the slot without a check.
    ClockInUse() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
