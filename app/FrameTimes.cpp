/*
 * Collects frame times into windows of a set number of frames and logs one summary line for each
 * full window. The list is emptied after the report, so windows do not overlap, and frames left in
 * an unfinished window are not reported.
 */
#include "app/FrameTimes.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace gatefall {

void FrameTimes::Add(int64_t frame, double milliseconds, size_t balls) {
    // The ball range restarts with each window, from this frame's count rather than from 0.
    if (times_.empty()) {
        firstFrame_ = frame;
        fewestBalls_ = mostBalls_ = balls;
    }
    lastFrame_ = frame;
    fewestBalls_ = std::min(fewestBalls_, balls);
    mostBalls_ = std::max(mostBalls_, balls);
    times_.push_back(milliseconds);
    if (static_cast<int>(times_.size()) < window_) return;
    Report();
    times_.clear();
}

void FrameTimes::Report() const {
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least p of the frames do not exceed.
    const auto percentile = [&](double p) {
        // With 120 frames, p99 has rank ceil(118.8) = 119, the second longest time. The lower
        // bound of 1 keeps the index from wrapping below 0.
        const auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
        return sorted[std::max<size_t>(rank, 1) - 1];
    };
    engine::Log::Info("[FrameTimes] frames {}-{}, balls {}-{}: p50 {:.2f} ms, p99 {:.2f} ms, max {:.2f} ms", firstFrame_,
                      lastFrame_, fewestBalls_, mostBalls_, percentile(0.5), percentile(0.99), sorted.back());
}

}  // namespace gatefall
