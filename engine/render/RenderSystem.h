#pragma once
// Draws the active scene every frame (Render phase): each camera that has a target texture into
// it, then the main camera onto the window, then the screen overlays (the UI) and the window overlays (a full-screen ad) over it.
// Without a GL context (no display, or headless logic
// without graphics) it does nothing, and screenshots say why they cannot be taken.
//
//   auto platform = engine::Platform::Create({.headless = true});
//   auto& render = runtime.AddSystem<engine::RenderSystem>();
//   render.SaveScreenshot("shot.png");   // the next frame drawn is written to shot.png
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderFeature.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Camera;
class DrawListRenderer;

struct RenderStats {
    int drawCalls = 0;        // of the last frame, all cameras and the overlays
    size_t vertices = 0;
    size_t renderers = 0;     // active renderers considered by the main camera
    int overlayDrawCalls = 0;  // of those, the screen overlays'
    int postProcessDraws = 0;  // full-screen draws of the render feature, after the scene
};

class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    void OnPhase(FramePhase phase) override;

    // A GL context exists and the world shader built.
    bool CanDraw() const;

    // Draws the frame now (the Render phase does this every frame): every camera that has a
    // target texture into it, then the main camera onto the window.
    void RenderFrame();
    // Draws one camera now into its target: its texture, or the window when it has none.
    // Returns the number of active renderers it considered.
    size_t Render(const Camera& camera);

    // Writes the next frame drawn onto the window to a PNG file.
    void SaveScreenshot(std::filesystem::path file);
    // Draws the scene as it is now and writes it; false (with one error line) when it cannot.
    bool SaveScreenshotNow(const std::filesystem::path& file);
    // False once a screenshot asked for could not be taken or written.
    bool AllScreenshotsWritten() const { return !screenshotFailed_; }

    const RenderStats& LastFrameStats() const { return stats_; }

    // The full-screen effects after the main camera's scene (nullptr: none). The system keeps a
    // reference for as long as it is set.
    void SetFeature(std::shared_ptr<RenderFeature> feature) { feature_ = std::move(feature); }
    const std::shared_ptr<RenderFeature>& Feature() const { return feature_; }

private:
    // Returns the number of active renderers the camera considered.
    size_t DrawCamera(const Camera& camera, int width, int height, uint32_t framebuffer);
    // The screen overlays over what the window shows.
    void DrawOverlays(glm::ivec2 size);
    // Every visible WindowOverlay over everything else, in screen pixels.
    void DrawWindowOverlays(glm::ivec2 size);
    // Submits a list drawn in screen pixels over the window.
    void DrawInPixels(const DrawList& list, glm::ivec2 size);
    bool WritePendingScreenshot();
    // The screen camera through the feature; nullopt when the feature does not take it this frame.
    std::optional<size_t> RenderThroughFeature(const Camera& camera, glm::ivec2 size);

    std::unique_ptr<DrawListRenderer> gpu_;
    std::shared_ptr<RenderFeature> feature_;
    std::unique_ptr<RenderTargetPool> targets_;
    FrameBuilder builder_;
    DrawList list_;
    DrawList overlayList_;
    RenderStats stats_;
    std::optional<std::filesystem::path> pendingScreenshot_;
    bool screenshotFailed_ = false;
    bool flushFrames_ = false;
};

}  // namespace engine
