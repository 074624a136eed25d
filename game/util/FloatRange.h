#pragma once
// A designer-set pair of float bounds that can draw a value between them.
#include "engine/core/Reflection.h"

class FloatRange {
public:
    FloatRange() = default;
    FloatRange(float min, float max) : min(min), max(max) {}

    float Min() const { return min; }
    float Max() const { return max; }
    // Uniform between min and max, both ends included.
    float RandomValue() const;

    static void DeclareFields(engine::Fields<FloatRange>& f);

private:
    float min = 0;
    float max = 0;
};
