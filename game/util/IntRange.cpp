/*
 * Hands both bounds unchanged to engine::Random and names them for reflection.
 */
#include "game/util/IntRange.h"

#include "engine/core/Random.h"

int32_t IntRange::RandomValue() const { return engine::Random::Range(min, max); }

void IntRange::DeclareFields(engine::Fields<IntRange>& f) { f("min", &IntRange::min)("max", &IntRange::max); }
