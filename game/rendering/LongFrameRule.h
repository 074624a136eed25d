#pragma once
// When the screen effects turn themselves off: the median frame of the last two seconds of play
// (120 frames) took longer than 25 ms, that is the game held less than 40 frames a second for a
// while, not for a hitch. The median lets a level's loading or one slow frame pass; two seconds
// are long enough not to judge by the first frames after a start. Once tripped it stays tripped
// for the run, so the picture does not switch back and forth on a phone at the edge.
#include <array>
#include <cstddef>

class LongFrameRule {
public:
    static constexpr size_t kWindow = 120;
    static constexpr float kLongFrame = 0.025f;

    // Counts one frame of `seconds`; true from the frame the rule trips on.
    bool Observe(float seconds);
    bool Tripped() const { return tripped_; }

private:
    std::array<float, kWindow> frames_{};
    size_t count_ = 0;
    bool tripped_ = false;
};
