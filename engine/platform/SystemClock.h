#pragma once
// The operating system's wall clock in the device's time zone (in the browser, the page's).
#include "engine/platform/Clock.h"

namespace engine {

class SystemClock : public Clock {
public:
    LocalDateTime Now() const override;
};

}  // namespace engine
