/*
 * Keeps the latest frame times in a ring and tests their median.
 */
#include "game/rendering/LongFrameRule.h"

#include <algorithm>

bool LongFrameRule::Observe(float seconds) {
    if (tripped_) return true;
    frames_[count_ % kWindow] = seconds;
    ++count_;
    if (count_ < kWindow) return false;
    // A copy, because nth_element would reorder the ring.
    std::array<float, kWindow> sorted = frames_;
    std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
    tripped_ = sorted[kWindow / 2] > kLongFrame;
    return tripped_;
}
