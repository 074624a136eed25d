#pragma once
// Where the log's lines go when nothing else catches them: standard error on the desktop; in a
// browser the console, each at its own level (console.log for debug and log lines, console.warn,
// console.error), so that the browser's tools show real errors as errors.
#include "engine/core/Log.h"

namespace engine {

// The sink for Log::SetSink; empty (standard error) on the desktop.
Log::Sink ConsoleLogSink();

}  // namespace engine
