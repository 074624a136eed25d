#pragma once
// A shared tuning value: a curve evaluated at a position (per level index).
#include "game/util/Curve.h"
#include "game/util/Variable.h"

class CurveVariable final : public Variable<CurveVariable, Curve> {
    GF_TYPE(CurveVariable, engine::DataAsset)
};
