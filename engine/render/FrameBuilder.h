#pragma once
// Builds the geometry of one camera's frame: the background gradient, then every active renderer
// of the scene in sorting order (ties: the one enabled later on top), skipping what is out of view.
#include "engine/render/DrawList.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class Font;
class Renderer;

class FrameBuilder {
public:
    // Returns how many renderers added geometry candidates (active ones, before culling).
    size_t Build(const Camera& camera, Font* font, DrawList& out);

private:
    void AddBackground(const Camera& camera, DrawList& out) const;

    std::vector<std::pair<std::pair<int32_t, uint64_t>, Renderer*>> order_;  // in drawing order
    std::vector<Renderer*> members_;  // the active renderers, as they stood when order_ was filled
};

}  // namespace engine
