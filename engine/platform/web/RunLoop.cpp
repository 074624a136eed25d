#include "engine/platform/RunLoop.h"

#include <emscripten.h>

#include <memory>

namespace engine {
namespace {

bool firstFrame = true;

// The page's side of the loop (prerun.js): a copy of the store to the browser's storage under way
// holds the next frame; another tab asking for the store ends the game here.
EM_JS(int, GfStoreBeingCopied, (), { return Module.gfSyncing ? 1 : 0; });
EM_JS(int, GfHandOverRequested, (), { return Module.gfHandOverRequested ? 1 : 0; });
EM_JS(void, GfFrameDone, (), { Module.gfFrames = (Module.gfFrames || 0) + 1; });
EM_JS(void, GfSessionEnded, (), { if (Module.gfOnSessionEnded) Module.gfOnSessionEnded(); });

void OneFrame(void* argument) {
    if (GfStoreBeingCopied()) return;
    auto* frame = static_cast<std::function<bool()>*>(argument);
    const bool goesOn = !GfHandOverRequested() && (*frame)();
    GfFrameDone();
    if (firstFrame) {
        firstFrame = false;
        // The page times its start-up to here, and fetches what the first frame did not need.
        EM_ASM(if (Module.gfOnFirstFrame) Module.gfOnFirstFrame(); Module.gfOnFirstFrameDrawn(););
    }
    if (goesOn) return;
    // A scripted run's page learns that its trace is complete.
    EM_ASM(if (Module.gfOnLastFrame) Module.gfOnLastFrame(););
    emscripten_cancel_main_loop();
    delete frame;  // and with it what the frame owned: the session ends here
    GfSessionEnded();
}

}  // namespace

void RunLoop(std::function<bool()> frame) {
    // The browser paces the frames (requestAnimationFrame: 0 frames per second asked).
    emscripten_set_main_loop_arg(OneFrame, new std::function<bool()>(std::move(frame)), 0, false);
}

}  // namespace engine
