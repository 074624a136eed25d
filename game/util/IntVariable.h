#pragma once
// A shared tuning value: a whole number (prices, amounts).
#include "game/util/Variable.h"

#include <cstdint>

class IntVariable final : public Variable<IntVariable, int32_t> {
    GF_TYPE(IntVariable, engine::DataAsset)
};
