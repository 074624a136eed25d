#pragma once
// The limits of the saved level index (counting from 0, shown counting from 1): the game plays
// up to `kLast`, whose number still fits the index's type, and completing it plays it again
// instead of wrapping into negative levels. The number a display shows is worked out in 64 bits,
// so that no designed offset and no edited store can overflow it.
#include <cstdint>
#include <limits>

class LevelIndex {
public:
    static constexpr int32_t kLast = std::numeric_limits<int32_t>::max() - 1;

    // The level after a completed one.
    static constexpr int32_t Next(int32_t index) { return index < kLast ? index + 1 : kLast; }
    // The number shown for the index, plus a display's offset.
    static constexpr int64_t Shown(int32_t index, int32_t offset = 0) {
        return static_cast<int64_t>(index) + static_cast<int64_t>(offset) + 1;
    }
};
