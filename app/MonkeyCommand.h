#pragma once
// `gatefall monkey`: random players' scripts over every screen and ad setup, each played by this
// same command headless, and checked (qa/Monkey.h).
#include "app/Options.h"

namespace gatefall {

// Returns the process exit code: 0 when every script passed, 1 when one failed, 2 when the run
// could not be set up.
int RunMonkeyCommand(const MonkeyCommandOptions& options);

}  // namespace gatefall
