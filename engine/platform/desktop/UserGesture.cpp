/*
 * Answers true unconditionally, so code gated on a gesture proceeds at once.
 */
#include "engine/platform/UserGesture.h"

namespace engine {

bool UserGestureSeen() { return true; }

}  // namespace engine
