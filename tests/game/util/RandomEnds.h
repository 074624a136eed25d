#pragma once
// Seeds of engine::Random whose first draw is exactly one end of 0 … 1 (found by searching seeds),
// so a test can pin what a closed draw does at its ends. Should the generator change, the
// precondition check below fails first and says so.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace testing_support {

inline constexpr uint32_t kSeedFirstValueIsZero = 68341133;
inline constexpr uint32_t kSeedFirstValueIsOne = 14784396;

// Seeds the generator so that its next Value() is `end` (0 or 1).
inline void SeedNextValue(float end) {
    const uint32_t seed = end == 0.0f ? kSeedFirstValueIsZero : kSeedFirstValueIsOne;
    engine::Random::InitState(seed);
    ASSERT_EQ(engine::Random::Value(), end) << "engine::Random changed: search a new seed for this end";
    engine::Random::InitState(seed);
}

}  // namespace testing_support
