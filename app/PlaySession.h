#pragma once
// One run of the game: the runtime with its systems, the main scene, and the frame loop, headless
// or in a window.
#include "app/Options.h"

namespace gatefall {

// Returns the process exit code: 0, or 2 for bad content or a data folder that cannot be used.
int RunPlay(const PlayOptions& options);

}  // namespace gatefall
