#pragma once
// A clock that shows one set date and time for as long as it is in use.
#include "engine/platform/Clock.h"

namespace engine {

class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDateTime at) : at_(at) {}
    LocalDateTime Now() const override { return at_; }

private:
    LocalDateTime at_;
};

}  // namespace engine
