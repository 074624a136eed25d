#include "engine/platform/RunLoop.h"

#include <emscripten.h>

#include <memory>

namespace engine {
namespace {

bool firstFrame = true;

void OneFrame(void* argument) {
    auto* frame = static_cast<std::function<bool()>*>(argument);
    const bool goesOn = (*frame)();
    if (firstFrame) {
        firstFrame = false;
        // The page times its start-up to here.
        EM_ASM(if (Module.gfOnFirstFrame) Module.gfOnFirstFrame(););
    }
    if (goesOn) return;
    // A scripted run's page learns that its trace is complete.
    EM_ASM(if (Module.gfOnLastFrame) Module.gfOnLastFrame(););
    emscripten_cancel_main_loop();
    delete frame;  // and with it what the frame owned: the session ends here
}

}  // namespace

void RunLoop(std::function<bool()> frame) {
    // The browser paces the frames (requestAnimationFrame: 0 frames per second asked).
    emscripten_set_main_loop_arg(OneFrame, new std::function<bool()>(std::move(frame)), 0, false);
}

}  // namespace engine
