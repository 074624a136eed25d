// Input scripts: a script either reads into actions that a finger can do on the screen, or is
// refused with an error naming it.
#include "app/ScriptRunner.h"
#include "engine/platform/Screen.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>

namespace {

bool OnScreen(glm::vec2 p) {
    const glm::vec2 size = engine::Screen::Size();
    return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

void ExpectPlayable(const gatefall::ScriptAction& action) {
    if (!std::isfinite(action.seconds) || action.seconds < 0) fuzz::Finding("an action waits for a time that never comes");
    if (action.frames < 0) fuzz::Finding("an action waits for negative frames");
    if (!OnScreen(action.from) || !OnScreen(action.to)) fuzz::Finding("an action touches outside the screen");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "fuzz/script.json";
    try {
        const gatefall::Script script = gatefall::Script::Parse(file, fuzz::Text(data, size));
        for (const auto& action : script.Actions()) ExpectPlayable(action);
    } catch (const engine::ContentError& error) {
        fuzz::ExpectNamesInput(error, file);
    }
    return 0;
}
