/*
 * Blocks the caller, running frames back to back until one returns false.
 */
#include "engine/platform/RunLoop.h"

namespace engine {

void RunLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

}  // namespace engine
