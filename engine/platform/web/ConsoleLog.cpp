/*
 * Sends log messages to the browser console, choosing warn, error or log by level.
 */
#include "engine/platform/ConsoleLog.h"

#include <emscripten.h>

namespace engine {
namespace {

EM_JS(void, GfConsoleLine, (int level, const char* text, int length), {
    const line = UTF8ToString(text, length);
    if (level === 2) console.warn(line);
    else if (level === 3) console.error(line);
    else console.log(line);
});

}  // namespace

Log::Sink ConsoleLogSink() {
    return [](LogLevel level, std::string_view message) {
        // The script compares against literal 2 and 3, so renumbering the levels must fail the
        // build.
        static_assert(static_cast<int>(LogLevel::Warning) == 2 && static_cast<int>(LogLevel::Error) == 3);
        GfConsoleLine(static_cast<int>(level), message.data(), static_cast<int>(message.size()));
    };
}

}  // namespace engine
