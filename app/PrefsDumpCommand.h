#pragma once
// `gatefall prefs dump`: every stored key with its kind and value (qa/PrefsDump.h).
#include "app/Options.h"

namespace gatefall {

// Returns the process exit code: 0, or 2 when the folder holds no readable store.
int RunPrefsDumpCommand(const PrefsDumpOptions& options);

}  // namespace gatefall
