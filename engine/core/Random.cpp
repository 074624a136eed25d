#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(0);
    return engine;
}

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Our own reduction rather than std::uniform_int_distribution, whose output differs between
    // standard libraries: a seed must give the same run everywhere.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do {
        draw = Engine()();
    } while (draw >= limit);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    const uint32_t bits = Engine()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
