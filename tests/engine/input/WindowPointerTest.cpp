// The window's own events reaching Input: mouse and finger positions turned into screen pixels
// with the origin at the bottom left, SDL's mouse copies of touches ignored, Escape as the back key.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "tests/support/RuntimeFixture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class WindowPointerTest : public testing_support::RuntimeFixture {
protected:
    // The skip returns before the InputSystem is added, and the test body does not run. TearDown
    // still does, so it has to cope with a fixture that is only half set up.
    void SetUp() override {
        platform = Platform::Create({.headless = true});
        if (!platform->HasWindow()) GTEST_SKIP() << "no offscreen window: " << platform->GraphicsDescription();
        Rt().AddSystem<InputSystem>();
    }
    void TearDown() override {
        // The runtime is taken down first, while the window it ran with still exists.
        RuntimeFixture::TearDown();
        platform.reset();
    }
    // Takes window pixels as SDL counts them, with y growing downwards from the top. Passing
    // SDL_TOUCH_MOUSEID as which marks the event as SDL's copy of a touch.
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, also with y downwards.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<Platform> platform;
};

TEST_F(WindowPointerTest, MouseButtonIsThePointerWithYFlipped) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Frames(1);
    EXPECT_TRUE(Input::PointerDown());
    // The window is 960 high, so y 200 from the top is 960 - 200 = 760 from the bottom. In the
    // same way the top row, 0, becomes 960 below.
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(100, 760));
    EXPECT_EQ(Input::PointerId(), PlatformEvent::kMousePointer);
    Mouse(SDL_MOUSEBUTTONUP, 110, 0);
    Frames(1);
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(110, 960));
}

TEST_F(WindowPointerTest, FirstFingerIsThePointerAndMouseCopiesOfTouchesAreIgnored) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger
    Frames(1);
    EXPECT_TRUE(Input::PointerDown());
    // 0.25 * 540 = 135 across and (1 - 0.75) * 960 = 240 up.
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(135, 240));
    // SDL's finger id 7 is not passed on: the first finger down becomes pointer 0. It also shows
    // that the mouse copy did not take the press over.
    EXPECT_EQ(Input::PointerId(), 0);
    // Lifting the second finger must not end the press that the first one holds.
    Finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Frames(1);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(270, 480));
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID);
    Frames(1);
    EXPECT_TRUE(Input::PointerUp());
    // One more frame, to see that the release is reported once and that the mouse copy's button-up
    // adds no second one.
    Frames(1);
    EXPECT_FALSE(Input::PointerUp());
}

TEST_F(WindowPointerTest, EscapeAndAndroidBackAreTheBackKeyRepeatsAreNot) {
    Key(SDLK_ESCAPE);
    Key(SDLK_ESCAPE, true);
    Key(SDLK_AC_BACK);
    Key(SDLK_SPACE);
    int presses = 0;
    // Four frames for four key events: a frame reports at most one press, so even wrongly counted
    // keys would have time to show up in the sum.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        presses += Input::BackKeyDown();
    }
    EXPECT_EQ(presses, 2);
}

}  // namespace
