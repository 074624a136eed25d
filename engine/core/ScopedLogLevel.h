#pragma once
// Lowers the log to `lowest` and up for as long as it lives, then puts the level back: a tool whose
// own lines would be buried by the game's (the level validator, the soak) quiets the game unless the
// player chose a level on the command line.
#include "engine/core/Log.h"

namespace engine {

class ScopedLogLevel {
public:
    ScopedLogLevel(LogLevel lowest, bool levelChosen) : before_(Log::Level()) {
        if (!levelChosen) Log::SetLevel(lowest);
    }
    ~ScopedLogLevel() { Log::SetLevel(before_); }
    ScopedLogLevel(const ScopedLogLevel&) = delete;
    ScopedLogLevel& operator=(const ScopedLogLevel&) = delete;

private:
    LogLevel before_;
};

}  // namespace engine
