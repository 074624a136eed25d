#pragma once
// Frame times of a long run, counted in fixed bins so that counting a million frames takes no
// memory beyond the bins made at the start (a soak measures its own memory): bins 0.5 % wide,
// from 1 µs to 10 s.
#include <cstdint>
#include <vector>

class FrameTimeHistogram {
public:
    FrameTimeHistogram();

    void Add(double seconds);
    uint64_t Count() const { return count_; }
    // The time under which `fraction` of the frames took (to the bin's upper edge); 0 when empty.
    double Percentile(double fraction) const;

private:
    std::vector<uint64_t> bins_;
    uint64_t count_ = 0;
};
