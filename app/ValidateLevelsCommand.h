#pragma once
// `gatefall validate-levels`: plays every designed level the way a player would and tells which
// can be won (qa/LevelValidator.h), optionally in a window and with the event trace.
#include "app/Options.h"

namespace gatefall {

// Returns the process exit code: 0 when every level can be won, 1 when one cannot, 2 for bad
// content or options.
int RunValidateLevels(const ValidateOptions& options);

}  // namespace gatefall
