/*
 * Draws through engine::Random and makes both private bounds known to reflection.
 */
#include "game/util/FloatRange.h"

#include "engine/core/Random.h"

float FloatRange::RandomValue() const { return engine::Random::Range(min, max); }

void FloatRange::DeclareFields(engine::Fields<FloatRange>& f) { f("min", &FloatRange::min)("max", &FloatRange::max); }
