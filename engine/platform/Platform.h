#pragma once
// The game's window on SDL2: a resizable, high-DPI aware portrait window with an OpenGL ES 3.0
// context, or, headless, the same context on SDL's offscreen driver so that frames can still be
// drawn and captured with no display. Without a display or GL the game runs without drawing, after
// one line that says why.
//
//   auto platform = engine::Platform::Create({.headless = true});
//   runtime.AddSystem<engine::InputSystem>();   // pumps platform->PollEvents each frame
//   runtime.AddSystem<engine::RenderSystem>();  // draws when platform->HasGraphics()
#include "engine/platform/PlatformEvent.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct PlatformOptions {
    bool headless = false;
    int width = 540;   // window points
    int height = 960;
    std::string title = "Gatefall";
    bool vsync = true;
    // Frames per second that WaitForNextFrame holds; 0: no limit beyond vsync.
    int targetFrameRate = 60;
};

class Platform {
public:
    // Never fails: what could not be started is reported in one line and left out.
    static std::unique_ptr<Platform> Create(const PlatformOptions& options = {});
    // The platform that exists, if any.
    static Platform* Current();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    bool IsHeadless() const { return options_.headless; }
    // A window (visible or offscreen) exists.
    bool HasWindow() const { return window_ != nullptr; }
    // A GL ES 3.0 context is current on this thread: the renderer can draw.
    bool HasGraphics() const { return context_ != nullptr; }
    // "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe ...)", or why there is none.
    const std::string& GraphicsDescription() const { return graphicsDescription_; }

    // Drawable size in pixels; 0 x 0 while minimised.
    glm::ivec2 DrawableSize() const;
    bool IsMinimized() const { return minimized_; }
    void SetTitle(const std::string& title);
    // Window size in points, as if the player had dragged its border.
    void SetWindowSize(int width, int height);

    // Everything that happened since the last call, in order.
    void PollEvents(std::vector<PlatformEvent>& out);
    bool QuitRequested() const { return quitRequested_; }

    // Shows the drawn frame (a no-op without a window).
    void Present();
    int TargetFrameRate() const { return options_.targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { options_.targetFrameRate = framesPerSecond; }
    // Holds frames to the target rate; returns the real seconds since the previous call (the
    // frame's real delta), at most a quarter of a second. With vsync on a display no faster than
    // the target, the display's refresh does the pacing; otherwise frames start on a steady beat,
    // so that on a faster display (120 Hz) they are still evenly spaced. In a browser it never
    // waits: the browser starts each frame.
    float WaitForNextFrame();

private:
    explicit Platform(const PlatformOptions& options);
    bool StartVideo();
    bool OpenWindow();
    bool CreateContext();
    // Reports, once, why nothing will be drawn, and keeps it for GraphicsDescription; returns false.
    bool NoGraphics(std::string why);
    void UpdateScreenSize();
    void Translate(const SDL_Event& event, std::vector<PlatformEvent>& out);
    glm::vec2 WindowToScreen(int x, int y) const;
    // Vsync is on and the display refreshes no faster than the target rate, so swapping waits enough.
    bool DisplayPacesFrames() const;
    // Sleeps until the next beat of `period` performance-counter ticks.
    void WaitForBeat(uint64_t period);

    PlatformOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string graphicsDescription_ = "no graphics";
    bool videoStarted_ = false;
    bool minimized_ = false;
    bool quitRequested_ = false;
    int64_t touchFinger_ = -1;  // the SDL finger that is the primary pointer, -1 when none
    bool vsync_ = false;  // swapping waits for the display's refresh
    uint64_t lastFrameCounter_ = 0;
    uint64_t nextBeat_ = 0;  // performance counter at which the current frame was due
};

}  // namespace engine
