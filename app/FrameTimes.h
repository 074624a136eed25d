#pragma once
// A frame-time summary for performance work (--frame-times N): every N frames one line with the
// balls in play and the 50th and 99th percentile and the longest of the frames' own work (the
// wait for the display excluded), e.g.
//   [FrameTimes] frames 241-360, balls 2000-2000: p50 2.31 ms, p99 3.95 ms, max 4.40 ms
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gatefall {

class FrameTimes {
public:
    explicit FrameTimes(int window) : window_(window) {}
    void Add(int64_t frame, double milliseconds, size_t balls);

private:
    void Report() const;

    int window_;
    int64_t firstFrame_ = 0, lastFrame_ = 0;
    size_t fewestBalls_ = 0, mostBalls_ = 0;
    std::vector<double> times_;
};

}  // namespace gatefall
