/*
 * Drops a line below the lowest level, then hands it to the installed sink or, when none is set,
 * prints it to standard error with a prefix for its level.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel lowestLevel = LogLevel::Log;
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (!Enabled(level)) return;
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                         : level == LogLevel::Debug   ? "debug: "
                                                      : "";
    // A string_view need not end in a zero byte, so the length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetLevel(LogLevel lowest) { lowestLevel = lowest; }
LogLevel Log::Level() { return lowestLevel; }

}  // namespace engine
