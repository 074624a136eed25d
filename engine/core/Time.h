#pragma once
// Game time (scaled) and real time of the running frame loop.
#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();          // game seconds of this frame (0 while paused by time scale)
    static float UnscaledDeltaTime();  // real seconds of this frame
    static float Now();                // game seconds since start
    static float UnscaledNow();        // real seconds since start
    static double NowPrecise();
    static double UnscaledNowPrecise();
    // Real seconds the frame loop has run, the frames of a paused app included: for tools that
    // drive the game from outside (scripts), which must go on while the game stands still.
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static int64_t FrameCount();

    // Used by the frame loop only.
    static void Reset();
    static void BeginFrame(float realDelta);
    static void EndFrame();
    // Takes back this frame's advance of game and real time: a paused app's frame lasts no time.
    static void HoldFrame();
    static void SetFixedDeltaTime(float seconds);
    static void BeginFixedStep();  // DeltaTime() is the fixed step while fixed updates run
    static void EndFixedStep();
};

}  // namespace engine
