#pragma once
// A shared tuning value: a number (multipliers).
#include "game/util/Variable.h"

class FloatVariable final : public Variable<FloatVariable, float> {
    GF_TYPE(FloatVariable, engine::DataAsset)
};
