#pragma once
// A shared tuning value: a switch.
#include "game/util/Variable.h"

class BoolVariable final : public Variable<BoolVariable, bool> {
    GF_TYPE(BoolVariable, engine::DataAsset)
};
