#pragma once
// `gatefall soak`: plays level after level headless and checks that a long session neither leaks
// nor slows down (qa/Soak.h).
#include "app/Options.h"

namespace gatefall {

// Returns the process exit code: 0 when every goal was met, 1 when one was not, 2 for bad content,
// options or a data folder that cannot be used.
int RunSoakCommand(const SoakCommandOptions& options);

}  // namespace gatefall
