/*
 * Builds a name from the local time and asks isTaken about each candidate until one is free.
 */
#include "engine/platform/AsideName.h"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>

namespace engine {

std::string AsideName(const std::string& name, const std::function<bool(const std::string&)>& isTaken) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::string base = fmt::format("{}.unreadable-{:%Y%m%d-%H%M%S}", name, fmt::localtime(now));
    std::string candidate = base;
    // The number goes on base, not on the last candidate: the third try ends in "-3", not "-2-3".
    for (int n = 2; isTaken(candidate); ++n) candidate = fmt::format("{}-{}", base, n);
    return candidate;
}

}  // namespace engine
