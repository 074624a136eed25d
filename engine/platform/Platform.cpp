/*
 * Runs the SDL side of the game: window, GL ES context, input events and frame timing. The
 * constructor goes through video, window and context in that order and stops at the first that
 * fails; the object stays usable without graphics, and the methods that need a window check for
 * it. PollEvents turns SDL events into the game's own and keeps Screen's size up to date on the
 * way. WaitForNextFrame holds the frame rate and returns the time step. One instance may exist at
 * a time, and Current gives it.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Platform* currentPlatform = nullptr;

// In seconds. After a 3 second stall the game advances by 0.25 s, not by one huge step.
constexpr float kMaxFrameDelta = 0.25f;

// The platform only asks GL who it is; the renderer is the module that links GL ES.
constexpr unsigned kGlVersion = 0x1F02, kGlRenderer = 0x1F01;
// Needs a current GL context, since glGetString answers for that one. A function that isn't found
// and a null answer both give "unknown".
std::string GlString(unsigned name) {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "unknown";
}

// These two drivers start without any display, so a successful video start alone doesn't prove
// that the player can see something.
bool IsNoDisplayDriver(const char* driver) {
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}
}  // namespace

Platform* Platform::Current() { return currentPlatform; }

std::unique_ptr<Platform> Platform::Create(const PlatformOptions& options) {
    assert(!currentPlatform && "one platform at a time");
    return std::unique_ptr<Platform>(new Platform(options));
}

Platform::Platform(const PlatformOptions& options) : options_(options) {
    currentPlatform = this;
    // Each step needs the one before it: the window needs the video subsystem, the context needs
    // the window.
    if (StartVideo() && OpenWindow()) CreateContext();
    UpdateScreenSize();
    // Both clocks start after the slow window set-up, so the first frame's delta doesn't include
    // it.
    lastFrameCounter_ = nextBeat_ = SDL_GetPerformanceCounter();
}

// Takes things down in reverse order: the context before its window, the window before the video
// subsystem. After a failed start some of these don't exist, hence the checks.
Platform::~Platform() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    Screen::ResetToDefault();
    currentPlatform = nullptr;
}

bool Platform::StartVideo() {
    // Started apart from video, so events can still be polled when there is no display. The
    // destructor has a matching quit, whatever became of video.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // A finger is the primary pointer in its own right; SDL's mouse copies of touches would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // GL ES through EGL on X11 as well, the same path as the offscreen driver and phones.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The hints have to be set before SDL_InitSubSystem below, which reads the driver choice as it
    // starts video.
    if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return NoGraphics(fmt::format("no display: SDL video could not start ({})", SDL_GetError()));
    // Set before the driver check, so the destructor also quits video that started on a driver
    // refused below.
    videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options_.headless && IsNoDisplayDriver(driver))
        return NoGraphics(fmt::format("no display: only SDL's '{}' video driver is available (run with --headless "
                                      "to draw offscreen, or set DISPLAY / WAYLAND_DISPLAY)", driver));
    return true;
}

// Returns false so that a failing step can log, keep the reason as the graphics description and
// stop the set-up in one statement. The text is logged before it is moved away.
bool Platform::NoGraphics(std::string why) {
    Log::Warning("[Platform] {}; the game runs without drawing.", why);
    graphicsDescription_ = std::move(why);
    return false;
}

bool Platform::OpenWindow() {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    // A headless window still exists, as the context needs one, but it stays hidden.
    flags |= options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) return NoGraphics(fmt::format("no window: {}", SDL_GetError()));
    if (!options_.headless) SDL_SetWindowMinimumSize(window_, 120, 200);
    return true;
}

bool Platform::CreateContext() {
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) return NoGraphics(fmt::format("no OpenGL ES 3.0 context: {}", SDL_GetError()));
    context_ = context;
    SDL_GL_MakeCurrent(window_, context);
    // Headless frames are not shown, so they need not wait for a display refresh. Adaptive vsync
    // where the driver has it: a frame that misses a refresh is shown at once (a tear) rather than a
    // whole refresh late (a stutter). A browser shows each frame on its own refresh, and setting a
    // swap interval there needs a frame loop that does not exist yet.
#ifdef __EMSCRIPTEN__
    vsync_ = true;
#else
    if (options_.vsync && !options_.headless) {
        // An interval of -1 asks for adaptive vsync. SDL returns non-zero where the driver lacks
        // it, and then plain vsync (1) is tried.
        vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
        if (!vsync_)
            Log::Info("[Platform] vsync is not available ({}); frames are paced by the target frame rate.", SDL_GetError());
    } else {
        SDL_GL_SetSwapInterval(0);
    }
#endif
    // Must come after SDL_GL_MakeCurrent, or there is no context to ask.
    graphicsDescription_ = fmt::format("{} ({})", GlString(kGlVersion), GlString(kGlRenderer));
    Log::Info("[Platform] {} on the '{}' video driver", graphicsDescription_, SDL_GetCurrentVideoDriver());
    return true;
}

// In pixels when there is a context, else in window units. Zero by zero means there is nothing to
// draw on, which is also the answer while minimised.
glm::ivec2 Platform::DrawableSize() const {
    if (!window_ || minimized_) return {0, 0};
    int w = 0, h = 0;
    if (context_)
        SDL_GL_GetDrawableSize(window_, &w, &h);
    else
        SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Platform::UpdateScreenSize() {
    if (!window_) {
        // Without a window the requested size stands in, so layout still has real numbers to work
        // with.
        Screen::SetSize(options_.width, options_.height);
        return;
    }
    const glm::ivec2 drawable = DrawableSize();
    // Keep the last real size while minimised: conversions stay finite and nothing is re-laid out.
    if (drawable.x <= 0 || drawable.y <= 0) return;
    int points = 0, unusedHeight = 0;
    SDL_GetWindowSize(window_, &points, &unusedHeight);
    // The scale is pixels for each window unit: a window 800 units wide with 1600 pixels gives
    // 2.0. WindowToScreen relies on it.
    Screen::SetSize(drawable.x, drawable.y, points > 0 ? static_cast<float>(drawable.x) / points : 1.0f);
}

void Platform::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void Platform::SetWindowSize(int width, int height) {
    if (!window_) return;
    SDL_SetWindowSize(window_, width, height);
    // Brings Screen up to date at once, without waiting for the size event to be polled.
    UpdateScreenSize();
}

// SDL counts y down from the top in window units, the screen counts up from the bottom in pixels.
// With scale 2 and height 1200, (10, 100) becomes (20, 1000).
glm::vec2 Platform::WindowToScreen(int x, int y) const {
    const float scale = Screen::PixelScale();
    return {static_cast<float>(x) * scale, static_cast<float>(Screen::Height()) - static_cast<float>(y) * scale};
}

void Platform::PollEvents(std::vector<PlatformEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, out);
}

// Adds at most one event to out for each SDL event. It also changes state that other methods read,
// so events must be polled for minimising and resizing to take effect.
void Platform::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    using Kind = PlatformEvent::Kind;
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            out.push_back({Kind::Quit});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back({Kind::Pause, {}, PlatformEvent::kMousePointer, true});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back({Kind::Pause, {}, PlatformEvent::kMousePointer, false});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({Kind::Focus, {}, PlatformEvent::kMousePointer, true}); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({Kind::Focus, {}, PlatformEvent::kMousePointer, false}); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    out.push_back({Kind::Pause, {}, PlatformEvent::kMousePointer, true});
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // SDL also reports a restore when a maximised window goes back to normal size;
                    // without this check that would send an end of pause with no pause before it.
                    if (minimized_) {
                        // Cleared before UpdateScreenSize, because DrawableSize gives zero while
                        // it is set and the new size would be skipped.
                        minimized_ = false;
                        UpdateScreenSize();
                        out.push_back({Kind::Pause, {}, PlatformEvent::kMousePointer, false});
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreenSize();
                    out.push_back({Kind::Resized});
                    break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
            // Key repeats are dropped, so holding the key down counts as one press.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                out.push_back({Kind::BackKey});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes from touches are dropped here as well, since the finger
            // events below already report them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            out.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                           WindowToScreen(event.button.x, event.button.y), PlatformEvent::kMousePointer});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back({Kind::PointerMove, WindowToScreen(event.motion.x, event.motion.y), PlatformEvent::kMousePointer});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the first finger down is the primary pointer; the others are ignored until it lifts.
            if (event.type == SDL_FINGERDOWN && touchFinger_ < 0) touchFinger_ = event.tfinger.fingerId;
            if (event.tfinger.fingerId != touchFinger_) break;
            // Finger positions run from 0 to 1 across the window, so they need the screen size and
            // no pixel scale. A y of 0.25 on a height of 1200 becomes 900.
            const glm::vec2 position{event.tfinger.x * static_cast<float>(Screen::Width()),
                                     (1.0f - event.tfinger.y) * static_cast<float>(Screen::Height())};
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                              : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                           : Kind::PointerMove;
            // Cleared after the id check, so another finger lifting doesn't end the touch. A
            // finger that is still down doesn't take over; the next one pressed does.
            if (kind == Kind::PointerUp) touchFinger_ = -1;
            out.push_back({kind, position, 0});
            break;
        }
        default: break;
    }
}

void Platform::Present() {
    if (window_ && context_ && !minimized_) SDL_GL_SwapWindow(window_);
}

bool Platform::DisplayPacesFrames() const {
    // vsync_ is set once a context exists, so past this check there is a window to ask about.
    if (!vsync_ || minimized_) return false;
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return false;
    // At a target of 60, a 60 Hz display paces the game by itself, while a 144 Hz one would run it
    // too fast and so needs the timer.
    return mode.refresh_rate <= options_.targetFrameRate + 1;  // 59.94 and 60.05 Hz panels count as 60
}

void Platform::WaitForBeat(uint64_t period) {
    // Counted from the last beat, not from now, so delays don't add up: a frame that ends 3 ms
    // late makes the next wait 3 ms shorter.
    nextBeat_ += period;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= nextBeat_) {
        // More than a whole frame late (a hitch, a breakpoint): start a new beat rather than rush.
        if (now - nextBeat_ > period) nextBeat_ = now;
        return;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The clock is read again after each sleep, as a sleep may run long or short. With 10.5 ms
    // left it sleeps 9 ms; with 2 ms or less it just spins.
    for (uint64_t t = now; t < nextBeat_; t = SDL_GetPerformanceCounter()) {
        const double remaining = static_cast<double>(nextBeat_ - t) / frequency;
        // Sleep most of the wait, then spin the last millisecond: SDL_Delay is coarse.
        if (remaining > 0.002) SDL_Delay(static_cast<Uint32>((remaining - 0.001) * 1000.0));
    }
}

float Platform::WaitForNextFrame() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
#ifndef __EMSCRIPTEN__  // the browser paces its frames; waiting there would only block the page
    // A target of 0 or less means no limit, and the check also keeps the division below from
    // dividing by zero.
    if (options_.targetFrameRate > 0 && !DisplayPacesFrames())
        WaitForBeat(frequency / static_cast<uint64_t>(options_.targetFrameRate));
#endif
    // Read after the wait, so delta covers the whole time from frame to frame, sleep included.
    const uint64_t now = SDL_GetPerformanceCounter();
    const float delta = static_cast<float>(static_cast<double>(now - lastFrameCounter_) / static_cast<double>(frequency));
    // Takes the real time even when the returned delta is capped, so the rest of a long stall is
    // dropped and not carried into the next frame.
    lastFrameCounter_ = now;
    return std::min(delta, kMaxFrameDelta);
}

}  // namespace engine
