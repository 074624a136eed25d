#pragma once
// The frame loop: calls `frame` once a frame until it returns false. On the desktop it returns
// then. In a browser the page must get control back between frames, so the browser calls `frame`
// from its own frame callback and RunLoop returns at once: whatever `frame` uses must be owned by
// it (captured), not by the caller's stack.
#include <functional>

namespace engine {

void RunLoop(std::function<bool()> frame);

}  // namespace engine
