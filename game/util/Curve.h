#pragma once
// A designer curve from the level index to a tuning value (required progress, difficulty):
// keyframes joined by straight lines, held flat before the first key and after the last.
//   "_difficultyCurve": [{"time": 0, "value": 0.1}, {"time": 30, "value": 1}]
#include "engine/core/Reflection.h"

#include <vector>

struct CurveKey {
    float time = 0;
    float value = 0;
    static void DeclareFields(engine::Fields<CurveKey>& f) { f("time", &CurveKey::time)("value", &CurveKey::value); }
};

struct Curve {
    // In increasing time order; the loader rejects any other order.
    std::vector<CurveKey> keys;

    // 0 for a curve without keys.
    float Evaluate(float time) const;
};

// A curve is written as its list of keys.
template <>
struct engine::FieldCodec<Curve> {
    static void Load(const Json& v, Curve& out, LoadContext& c);
    static Json Dump(const Curve& v) { return FieldCodec<std::vector<CurveKey>>::Dump(v.keys); }
    static void Clone(const Curve& source, Curve& target, CloneContext&) { target = source; }
};
