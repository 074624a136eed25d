#include "engine/platform/SystemClock.h"

#include <ctime>

namespace engine {

LocalDateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            // A leap second reads as the last second of its minute.
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace engine
