/*
 * Checks the scrambler's settings as its asset loads, naming the field at fault.
 */
#include "game/analytics/KeyScrambler.h"

#include <string>

namespace KeyManagement::Internal {

void KeyScrambler::Validate(engine::LoadContext& context) const {
    // KEY 1 gives a bound of 0, an empty range for DrawKey; KEY 2 gives 1.
    if (KeyBound() < 1) {
        engine::LoadPlace place(context, "fields.KEY");
        context.Fail("KEY " + std::to_string(KEY) +
                     " leaves no per-key value to draw: half of it, rounded down, must be at least 1 (use 2 or more)");
    }
    if (mask < 0 || mask > 0xFFFF) {
        engine::LoadPlace place(context, "fields.mask");
        context.Fail("mask " + std::to_string(mask) + " is not a 16-bit value (0 to 65535)");
    }
}

}  // namespace KeyManagement::Internal
