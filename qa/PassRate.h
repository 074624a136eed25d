#pragma once
// The share of plays that win a level, as estimated from a number of plays, with its 95% interval
// (the Wilson score interval: it stays inside 0 to 1 and is sound for a handful of plays and for
// shares near either end, where the plain normal interval is not).
#include <cstdint>

struct PassRate {
    int32_t wins = 0;
    int32_t plays = 0;

    // 0 when nothing was played.
    double Estimate() const;
    // The interval's ends; 0 and 1 when nothing was played.
    double Low() const;
    double High() const;
};
