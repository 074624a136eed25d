/*
 * Keeps one process-wide clock that the frame loop advances and the game reads. BeginFrame sets
 * the deltas and adds them to the running times, HoldFrame may take them back, fixed steps swap
 * the delta for a while, and EndFrame counts the frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    // Doubles, so that small deltas still add up accurately after hours of play.
    double now = 0, unscaledNow = 0, loopNow = 0;
    float delta = 0, unscaledDelta = 0, frameDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;  // 50 Hz physics
    int64_t frame = 0;
};
Clock clock;
// A frame that took longer than this (a debugger stop, a hitch) is treated as this long, so the
// game does not jump ahead.
constexpr float kMaxDelta = 0.1f;
}  // namespace

float Time::DeltaTime() { return clock.delta; }
float Time::UnscaledDeltaTime() { return clock.unscaledDelta; }
float Time::Now() { return static_cast<float>(clock.now); }
float Time::UnscaledNow() { return static_cast<float>(clock.unscaledNow); }
double Time::NowPrecise() { return clock.now; }
double Time::UnscaledNowPrecise() { return clock.unscaledNow; }
double Time::RealtimeSinceStartup() { return clock.loopNow; }
float Time::TimeScale() { return clock.scale; }
void Time::SetTimeScale(float scale) { clock.scale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return clock.fixedDelta; }
int64_t Time::FrameCount() { return clock.frame; }

void Time::Reset() { clock = Clock{}; }

void Time::BeginFrame(float realDelta) {
    // Clamped before scaling: 0.5 s at scale 2 gives an unscaled delta of 0.1 and a game delta of
    // 0.2.
    clock.unscaledDelta = std::clamp(realDelta, 0.0f, kMaxDelta);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.frameDelta = clock.delta;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    clock.loopNow += clock.unscaledDelta;
}

void Time::HoldFrame() {
    // loopNow is left alone, so it goes on while the app is paused.
    clock.now -= clock.frameDelta;
    clock.unscaledNow -= clock.unscaledDelta;
    clock.delta = clock.unscaledDelta = clock.frameDelta = 0;
}

void Time::EndFrame() { ++clock.frame; }
void Time::SetFixedDeltaTime(float seconds) { clock.fixedDelta = seconds; }
void Time::BeginFixedStep() { clock.delta = clock.fixedDelta; }
// frameDelta kept the frame's own value during the step.
void Time::EndFixedStep() { clock.delta = clock.frameDelta; }

}  // namespace engine
