#pragma once
// A hook of the render system after a camera's scene is drawn (the full-screen effects). For a
// camera that draws onto the screen, the system asks each frame whether the feature wants the
// camera's picture; if so the scene is drawn into a pooled target instead of the screen, and the
// feature draws the final picture onto the screen from it. A feature that cannot (its shader
// broke this frame) says so, and the scene is shown as it was drawn.
#include "engine/render/RenderTargetPool.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

class Camera;

struct CameraImage {
    const Camera& camera;
    // The camera's scene, size `size`; the feature may draw into it (blur in place).
    RenderTarget& colour;
    // Where the final picture goes (0: the window), the same size.
    uint32_t destination;
    glm::ivec2 size;
    RenderTargetPool& pool;
    // Full-screen draws the feature made.
    int draws = 0;
};

class RenderFeature {
public:
    virtual ~RenderFeature() = default;
    // Before the camera's scene is drawn: true when the feature wants to draw the final picture.
    virtual bool AddRenderPasses(const Camera& camera) = 0;
    // Draws the final picture onto image.destination; false when it could not.
    virtual bool Execute(CameraImage& image) = 0;
    // After the camera: the frame's temporary targets go back to the pool.
    virtual void FrameCleanup(RenderTargetPool& pool) { pool.ReleaseAll(); }
};

}  // namespace engine
