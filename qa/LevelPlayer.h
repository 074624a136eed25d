#pragma once
// What a player does to a level in a running game, one 1/60 s frame at a time: waits, touches an
// object through the screen and the pointer, cuts a rope piece once the view shows it. Used by the
// level validator's attempts and by the soak.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <functional>

class LevelPlayer {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Balls still this long will not move again by themselves.
    static constexpr float kRestSeconds = 1.5f;

    // afterFrame, when set, is called after every frame (a window shows it).
    LevelPlayer(engine::Runtime& runtime, std::function<void()> afterFrame);

    void Step();
    void RunFor(float seconds);
    // Time a player takes to look at the full container before opening it.
    static constexpr float kSettleSeconds = 0.5f;

    // Until the spawner has dropped every ball into the start container, or the game time reaches
    // `until`; then the moment a player takes to look at the full container.
    void FillContainer(double until, float lookSeconds = kSettleSeconds);
    // A finger going down on the object's centre and up again in the next frame. Throws
    // engine::ContentError when the main scene has no main camera to play through.
    void Touch(engine::GameObject& object);
    // Touches the piece when the view shows it; false while it is off screen.
    bool TouchWhenOnScreen(engine::GameObject& piece);
    // The view shows the object's centre (false without a main camera).
    static bool OnScreen(const engine::GameObject& object);
    // Balls in play that no longer move (an empty list is left to the cup to decide).
    static bool AllBallsAtRest();

    // CPU seconds the last frame took on the game's thread.
    double LastFrameSeconds() const { return lastFrameSeconds_; }

private:
    engine::Runtime& runtime_;
    std::function<void()> afterFrame_;
    double lastFrameSeconds_ = 0;
};
