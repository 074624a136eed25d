#pragma once
// The one seeded random generator of a run: every random draw in the game goes through it,
// so a run with the same seed and inputs repeats exactly.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float Value();

private:
    static std::mt19937& Engine();
};

}  // namespace engine
