#include "engine/platform/UserGesture.h"

#include <emscripten.h>

namespace engine {
namespace {
// Set by the page's first pointer, touch or key (prerun.js), the gestures on which the browser
// also lets the sound start.
EM_JS(int, GfUserGestureSeen, (), { return Module.gfUserGestureSeen ? 1 : 0; });
}  // namespace

bool UserGestureSeen() { return GfUserGestureSeen() != 0; }

}  // namespace engine
