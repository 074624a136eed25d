#pragma once
// The device's clock in local time. The game asks it for the date of a session; a tester sets the
// day with a FixedClock (the play command's --clock, a script's "clock" action, a test).
//
//   const engine::LocalDateTime now = engine::Clock::Current().Now();
#include "engine/platform/LocalDateTime.h"

#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;

    // The clock in use: the system's unless another was put in place.
    static const Clock& Current();
    // nullptr goes back to the system's clock.
    static void Use(std::shared_ptr<const Clock> clock);
};

}  // namespace engine
