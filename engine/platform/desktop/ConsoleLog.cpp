/*
 * Returns a default-constructed sink, so no output function is supplied here.
 */
#include "engine/platform/ConsoleLog.h"

namespace engine {

Log::Sink ConsoleLogSink() { return {}; }

}  // namespace engine
