// The offscreen window through resizes, minimising and restoring: the screen size follows, the GL
// objects survive, and nothing is drawn (or captured) while there is nothing to draw into. And no
// window at all, when no video driver can give one.
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/RuntimeFixture.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <stb_image.h>

#include <cstdlib>
#include <functional>
#include <optional>

using namespace engine;

namespace {

// Each test starts with a camera and a red ball at its default place, which the tests expect to
// find in the middle of the picture.
class WindowLifecycleTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        platform = Platform::Create({.headless = true});
        // The skip comes after the platform is made, so TearDown, which GoogleTest still runs, has
        // something to release; render stays null in that case.
        if (!platform->HasGraphics()) GTEST_SKIP() << "no GL ES 3.0 context: " << platform->GraphicsDescription();
        render = &Rt().AddSystem<RenderSystem>();
        GameObject* camera = ActiveScene().CreateGameObject("Main Camera");
        camera->SetTag(Camera::kMainCameraTag);
        camera->AddComponent<Camera>();
        auto* ball = ActiveScene().CreateGameObject("ball")->AddComponent<ShapeRenderer>();
        ball->color = {1, 0, 0, 1};
    }
    void TearDown() override {
        // The base class is torn down while the platform still exists, because the render system
        // added to the runtime works with the platform's graphics. The platform goes last.
        RuntimeFixture::TearDown();
        platform.reset();
    }

    // SDL's offscreen driver cannot minimise a window; what the platform reacts to is the window
    // system's event, so that is what the tests send.
    static void PushWindowEvent(SDL_WindowEventID id) {
        // The braces zero the whole event, so the fields not set here hold no garbage. The event
        // waits in SDL's queue until Poll fetches it.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        SDL_PushEvent(&event);
    }
    // The pixel at the centre of a screenshot written now.
    std::array<int, 3> CentreOfScreenshot(int& width, int& height) {
        const auto file = folder.Path() / "shot.png";
        // Removes the picture of an earlier call, so that what is loaded below was written by this
        // one.
        std::filesystem::remove(file);
        // No pixel can hold -1, so this result means that no picture was taken; width and height
        // then keep the caller's values.
        if (!render->SaveScreenshotNow(file)) return {-1, -1, -1};
        int channels = 0;
        stbi_uc* image = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
        // Rows follow each other without gaps at four bytes a pixel: in a 300 x 400 picture the
        // centre is row 200, column 150, at byte (200 * 300 + 150) * 4 = 240600.
        const stbi_uc* p = image + (static_cast<size_t>(height / 2) * width + width / 2) * 4;
        std::array<int, 3> rgb{p[0], p[1], p[2]};
        stbi_image_free(image);
        return rgb;
    }
    std::vector<PlatformEvent> Poll() {
        std::vector<PlatformEvent> events;
        platform->PollEvents(events);
        return events;
    }

    std::unique_ptr<Platform> platform;
    RenderSystem* render = nullptr;
    testing_support::TempFolder folder;
};

// Both ways of resizing must end the same: a Resized event, the new Screen size and aspect, and a
// picture of that size with the ball in it. The cases run one after the other on the same window,
// so the second resizes a window that was already resized.
TEST_F(WindowLifecycleTest, ResizeChangesTheScreenAndTheNextFrameFillsIt) {
    EXPECT_EQ(Screen::Size(), glm::vec2(540, 960));
    // A frame at the old size comes first, so that the GL objects are in use before the window
    // changes.
    Frames(1);
    const struct {
        const char* how;
        glm::ivec2 size;
        std::function<void(glm::ivec2)> resize;
    } cases[] = {
        // Only the window's own event tells the game: the size must come through PollEvents.
        {"by the player dragging the border", {300, 400},
         [](glm::ivec2 size) { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y); }},
        {"by the game", {360, 640}, [this](glm::ivec2 size) { platform->SetWindowSize(size.x, size.y); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.resize(c.size);
        // Polling has to come before the checks below, since the player's resize reaches the game
        // through the event alone.
        const auto events = Poll();
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const PlatformEvent& e) { return e.kind == PlatformEvent::Kind::Resized; }));
        EXPECT_EQ(Screen::Size(), glm::vec2(c.size));
        // The camera is not told about the resize by the test; its aspect must follow the screen,
        // 300 / 400 = 0.75 and then 360 / 640 = 0.5625.
        EXPECT_FLOAT_EQ(Camera::Main()->Aspect(), static_cast<float>(c.size.x) / static_cast<float>(c.size.y));
        Frames(1);
        int w = 0, h = 0;
        const auto centre = CentreOfScreenshot(w, h);
        EXPECT_EQ(glm::ivec2(w, h), c.size);
        EXPECT_EQ(centre, (std::array<int, 3>{255, 0, 0})) << "the ball is still drawn: shader, buffers and atlas survived";
    }
}

// Minimising gives exactly one Pause event with value true, restoring exactly one with value
// false. Between them the drawable size is zero while Screen keeps the last real size, so code
// that divides by the screen size still gets usable numbers.
TEST_F(WindowLifecycleTest, MinimisedWindowDrawsNothingAndRestoresWithItsSize) {
    Frames(1);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    const auto paused = Poll();
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(paused[0].kind, PlatformEvent::Kind::Pause);
    EXPECT_TRUE(paused[0].value);
    EXPECT_TRUE(platform->IsMinimized());
    EXPECT_EQ(platform->DrawableSize(), glm::ivec2(0, 0));
    EXPECT_EQ(Screen::Size(), glm::vec2(540, 960)) << "the last real size stays for the game's conversions";
    Frames(3);  // frames go on without drawing
    int w = 0, h = 0;
    // The screenshot must be refused, with the reason in the log, not written empty.
    EXPECT_EQ(CentreOfScreenshot(w, h)[0], -1);
    EXPECT_TRUE(log.Contains("the window is minimised", LogLevel::Error));

    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    const auto resumed = Poll();
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_FALSE(resumed[0].value);
    // No frame is run after restoring: the screenshot taken at once must draw the scene by itself,
    // with the GL objects made before the pause.
    EXPECT_EQ(CentreOfScreenshot(w, h), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(w, 540);
}

// Events keep the order in which they were pushed. Quit is reported twice over, as an event and as
// a state that can still be asked for after the poll.
TEST_F(WindowLifecycleTest, FocusAndQuitArriveAsPlatformEvents) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto events = Poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PlatformEvent::Kind::Focus);
    EXPECT_FALSE(events[0].value);
    EXPECT_EQ(events[1].kind, PlatformEvent::Kind::Quit);
    EXPECT_TRUE(platform->QuitRequested());
}

}  // namespace

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid once the variable changes.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // A variable that was not set is removed again, while one that was set to an empty text gets
    // its empty text back; the optional keeps the two apart.
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Kept as a pointer, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

// No usable video driver: one line that says why, no crash, and the renderer stays idle, saying the
// same reason when asked for a screenshot.
TEST(NoGraphicsTest, OneLineSaysWhyAndTheRendererStaysIdle) {
    // The reason depends on how far the start gets: an unknown driver fails at once with or
    // without a window, the offscreen driver is refused only when a visible window is wanted, and
    // the dummy driver fails at making the window.
    const struct {
        const char* what;
        bool headless;
        const char* driver;
        const char* why;
    } cases[] = {
        {"no such driver, headless", true, "nonexistent", "no display: SDL video could not start"},
        {"no such driver, in a window", false, "nonexistent", "no display: SDL video could not start"},
        {"a window on a driver with no display", false, "offscreen", "only SDL's 'offscreen' video driver"},
        {"a driver without GL", true, "dummy", "no window:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the platform starts SDL, which reads the variable then. Locals are destroyed
        // in reverse order, so the platform is gone before the old value returns.
        ScopedEnvironment driver("SDL_VIDEODRIVER", c.driver);
        testing_support::LogCapture log;
        auto platform = Platform::Create({.headless = c.headless});
        EXPECT_FALSE(platform->HasGraphics());
        EXPECT_THAT(platform->GraphicsDescription(), testing::HasSubstr(c.why));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_THAT(log.Lines()[0].text, testing::HasSubstr(c.why));
        EXPECT_THAT(log.Lines()[0].text, testing::HasSubstr("the game runs without drawing"));
        EXPECT_EQ(Screen::Size(), glm::vec2(540, 960)) << "the game still lays out for a phone screen";

        // This render system belongs to no runtime, so the test calls its Render phase by hand.
        RenderSystem render;
        EXPECT_FALSE(render.CanDraw());
        render.OnPhase(FramePhase::Render);
        EXPECT_EQ(render.LastFrameStats().drawCalls, 0);
        // Still the one warning from the start: a line logged in each frame would flood the log of
        // a game that runs without graphics.
        EXPECT_EQ(log.Lines().size(), 1u) << "a frame with nothing to draw into is quiet";
        testing_support::TempFolder folder;
        EXPECT_FALSE(render.SaveScreenshotNow(folder.Path() / "shot.png"));
        // The error repeats the platform's own description, so the reason is found at the place
        // where the screenshot failed.
        EXPECT_TRUE(log.Contains(platform->GraphicsDescription(), LogLevel::Error));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.png"));
    }
}

}  // namespace
