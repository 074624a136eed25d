/*
 * Draws the cameras into their textures and the window, lays the overlays on top, and writes a
 * requested screenshot before the frame is presented. OnPhase runs RenderFrame, which calls Render
 * for each camera it needs; Render chooses between the camera's texture, the feature's path and
 * the plain window, and DrawCamera then builds the geometry and submits it. The steps of a frame
 * add to the counters in stats_, which RenderFrame resets first. Without graphics gpu_ stays
 * empty, and CanDraw makes drawing do nothing and screenshot requests fail with a logged reason.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListRenderer.h"
#include "engine/render/Font.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/WindowOverlay.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

// Meant for when CanDraw is false. The tests follow the constructor's own conditions, so what
// remains at the end is a renderer that exists but is not Ready.
std::string WhyNoDrawing() {
    Platform* platform = Platform::Current();
    if (!platform) return "no platform was created";
    if (!platform->HasGraphics()) return platform->GraphicsDescription();
    return "the world shader did not build";
}

}  // namespace

// The platform has to exist, with its graphics up, before this runs: gpu_ and targets_ are made
// here and not tried again later.
RenderSystem::RenderSystem() {
    Platform* platform = Platform::Current();
    if (platform && platform->HasGraphics()) {
        gpu_ = std::make_unique<DrawListRenderer>();
        targets_ = std::make_unique<RenderTargetPool>();
        flushFrames_ = platform->IsHeadless();
    }
}

RenderSystem::~RenderSystem() = default;

bool RenderSystem::CanDraw() const { return gpu_ && gpu_->Ready(); }

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render || !CanDraw()) return;
    RenderFrame();
    // Comes before Present, because the window's back buffer need not keep its contents once it
    // has been presented.
    if (pendingScreenshot_) WritePendingScreenshot();
    // Every frame is handed on, headless too: until then the driver keeps the frame's commands
    // and buffers, and a long headless run would grow by every frame it drew. An offscreen
    // surface's present hands nothing on, so a headless frame is flushed as well.
    Platform::Current()->Present();
    if (flushFrames_) glFlush();
}

void RenderSystem::RenderFrame() {
    if (!CanDraw()) return;
    // Reset before the texture cameras, so their draw calls and vertices count towards the frame.
    // The renderer count is taken from the main camera alone.
    stats_ = {};
    // Texture targets first: the view may show them.
    for (Camera* camera : Camera::AllCameras())
        if (camera->TargetTexture()) Render(*camera);
    const glm::ivec2 size = Platform::Current()->DrawableSize();
    if (Camera* camera = Camera::Main()) {
        stats_.renderers = Render(*camera);
    } else {
        // No camera: an empty screen rather than the last frame's leftovers.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // A minimised window has no area, and the pixel projection divides by its width and height.
    if (size.x > 0 && size.y > 0) {
        DrawOverlays(size);
        DrawWindowOverlays(size);
    }
}

void RenderSystem::DrawOverlays(glm::ivec2 size) {
    std::vector<ScreenOverlay*> overlays = ScreenOverlay::ActiveOverlays();
    if (overlays.empty()) return;
    // Lower orders are drawn first and so lie beneath. Ties go by EnableSequence, since std::sort
    // does not promise to keep equal elements in their order.
    std::sort(overlays.begin(), overlays.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
        if (a->OverlayOrder() != b->OverlayOrder()) return a->OverlayOrder() < b->OverlayOrder();
        return a->EnableSequence() < b->EnableSequence();
    });
    DrawContext context;
    context.viewMax = glm::vec2(size);
    context.worldUnitsPerPixel = 1.0f;
    context.font = Font::Default();
    // All screen overlays share one list and go out in a single DrawInPixels call, so their order
    // in the list decides what covers what.
    overlayList_.Clear();
    for (ScreenOverlay* overlay : overlays) overlay->DrawOverlay(overlayList_, context);
    DrawInPixels(overlayList_, size);
}

void RenderSystem::DrawWindowOverlays(glm::ivec2 size) {
    Font* font = Font::Default();
    for (const WindowOverlay* overlay : WindowOverlay::All()) {
        if (!overlay->OverlayVisible()) continue;
        // Each window overlay is submitted by itself; without the clear, the geometry of the one
        // before it would be drawn again.
        overlayList_.Clear();
        overlay->DrawOverlay(overlayList_, glm::vec2(size), font);
        DrawInPixels(overlayList_, size);
    }
}

void RenderSystem::DrawInPixels(const DrawList& list, glm::ivec2 size) {
    // Pixels, origin bottom-left, onto what the window already shows.
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    const int calls = gpu_->Draw(list, pixels);
    // Overlay calls count in both totals: 3 calls here raise overlayDrawCalls by 3 and drawCalls
    // by 3.
    stats_.overlayDrawCalls += calls;
    stats_.drawCalls += calls;
    stats_.vertices += list.Vertices().size();
}

// Returns how many renderers the camera's frame was built from, or 0 when nothing could be drawn.
// A camera with a target texture never goes through the feature.
size_t RenderSystem::Render(const Camera& camera) {
    if (!CanDraw()) return 0;
    if (RenderTexture* target = camera.TargetTexture().get()) {
        // Comes before Framebuffer() is read, since the draw needs one that exists.
        target->EnsureCreated();
        return DrawCamera(camera, target->Width(), target->Height(), target->Framebuffer());
    }
    const glm::ivec2 size = Platform::Current()->DrawableSize();
    if (size.x <= 0 || size.y <= 0) return 0;  // minimised: nothing to draw into
    // An empty optional means that nothing has been drawn yet, so the plain path takes over. A
    // held 0 is a finished draw of a scene without renderers and must not be repeated.
    if (std::optional<size_t> renderers = RenderThroughFeature(camera, size)) return *renderers;
    return DrawCamera(camera, size.x, size.y, 0);
}

// Gives up only before DrawCamera: with no feature, a feature that declines the camera, or no
// target from the pool. The caller can then draw the scene itself without drawing it twice.
std::optional<size_t> RenderSystem::RenderThroughFeature(const Camera& camera, glm::ivec2 size) {
    if (!feature_ || !feature_->AddRenderPasses(camera)) return std::nullopt;
    // Without a picture the scene goes onto the screen and the feature draws over it there.
    RenderTarget* scene = nullptr;
    if (feature_->NeedsPicture()) {
        scene = targets_->Get("_CameraColorTexture", size, TargetFormat::Rgba8);
        if (!scene) return std::nullopt;
    }
    const size_t renderers = DrawCamera(camera, size.x, size.y, scene ? scene->framebuffer : 0);
    CameraImage image{camera, scene, 0, size, *targets_};
    // Without a separate picture there is nothing to copy, as the scene is already in the window.
    if (!feature_->Execute(image) && scene) {
        // The effects failed this frame: the scene as drawn, so the player still sees the game.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Both rectangles have the same size, so this copies pixel for pixel.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    stats_.postProcessDraws += image.draws;
    stats_.drawCalls += image.draws;
    // Has to follow the copy above: the cleanup may hand the scene's target back to the pool.
    feature_->FrameCleanup(*targets_);
    return renderers;
}

size_t RenderSystem::DrawCamera(const Camera& camera, int width, int height, uint32_t framebuffer) {
    Font* font = Font::Default();
    // Build empties list_ before filling it, so one list serves every camera in turn.
    const size_t renderers = builder_.Build(camera, font, list_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // A picture drawn into a texture keeps the background's alpha (a preview shown over a card);
    // the window is always opaque.
    const float alpha = framebuffer != 0 ? camera.backgroundColor.a : 1.0f;
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    stats_.drawCalls += gpu_->Draw(list_, camera.ViewProjection());
    stats_.vertices += list_.Vertices().size();
    return renderers;
}

// Only stores the path; the file is written in the next Render phase, after that frame is drawn. A
// second request before then replaces the first.
void RenderSystem::SaveScreenshot(std::filesystem::path file) {
    if (!CanDraw()) {
        Log::Error("[Render] cannot take the screenshot {}: {}", file.string(), WhyNoDrawing());
        screenshotFailed_ = true;
        return;
    }
    pendingScreenshot_ = std::move(file);
}

// Draws a whole frame at once and reads it back without presenting it, so the result is known on
// return.
bool RenderSystem::SaveScreenshotNow(const std::filesystem::path& file) {
    if (!CanDraw()) {
        Log::Error("[Render] cannot take the screenshot {}: {}", file.string(), WhyNoDrawing());
        screenshotFailed_ = true;
        return false;
    }
    pendingScreenshot_ = file;
    RenderFrame();
    return WritePendingScreenshot();
}

// pendingScreenshot_ must hold a path when this is called.
bool RenderSystem::WritePendingScreenshot() {
    const std::filesystem::path file = *pendingScreenshot_;
    // Cleared before anything can fail, so a failed screenshot is not tried again every frame. The
    // path is copied first because the reset destroys it.
    pendingScreenshot_.reset();
    const glm::ivec2 size = Platform::Current()->DrawableSize();
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("[Render] cannot take the screenshot {}: the window is minimised", file.string());
        screenshotFailed_ = true;
        return false;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows must come without padding to fit the buffer. With an alignment of 8, a row of 3 pixels
    // would take 16 bytes instead of 12 and the read would run past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, the order WriteBottomUp expects.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (!PngFile::WriteBottomUp(file, size.x, size.y, pixels)) {
        screenshotFailed_ = true;
        return false;
    }
    Log::Info("[Render] screenshot written to {}", file.string());
    return true;
}

}  // namespace engine
