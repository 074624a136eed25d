#pragma once
// A designer-set pair of int bounds that can draw a whole number from min up to, not including, max.
#include "engine/core/Reflection.h"

#include <cstdint>

class IntRange {
public:
    IntRange() = default;
    IntRange(int32_t min, int32_t max) : min(min), max(max) {}

    int32_t Min() const { return min; }
    int32_t Max() const { return max; }
    // Uniform from min to max − 1, so max itself never comes out; min when the two are equal.
    int32_t RandomValue() const;

    static void DeclareFields(engine::Fields<IntRange>& f);

private:
    int32_t min = 0;
    int32_t max = 0;
};
