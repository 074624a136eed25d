#pragma once
// A hook of the render system after a camera's scene is drawn (the full-screen effects). For a
// camera that draws onto the screen, the system asks each frame whether the feature wants the
// camera; if so, and the feature needs the camera's picture, the scene is drawn into a pooled
// target instead of the screen, and the feature draws the final picture onto the screen from it.
// A feature that only lays something over the scene (a darkening towards the corners, a flash)
// needs no picture: the scene goes straight onto the screen and the feature draws over it, which
// saves a full-screen target and a read of every pixel. A feature that cannot (its shader broke
// this frame) says so, and the scene is shown as it was drawn.
#include "engine/render/RenderTargetPool.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

class Camera;

struct CameraImage {
    const Camera& camera;
    // The camera's scene, size `size`; the feature may draw into it (blur in place). nullptr when
    // the feature needs no picture: the scene is already on `destination`, to be drawn over.
    RenderTarget* colour;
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
    // Asked when AddRenderPasses said yes: false when this frame's effects only draw over the scene.
    virtual bool NeedsPicture() const { return true; }
    // Draws the final picture onto image.destination; false when it could not.
    virtual bool Execute(CameraImage& image) = 0;
    // After the camera: the frame's temporary targets go back to the pool.
    virtual void FrameCleanup(RenderTargetPool& pool) { pool.ReleaseAll(); }
};

}  // namespace engine
