/*
 * Finds the two keys around a time by binary search and interpolates between them. Load checks the
 * time order on which that search depends.
 */
#include "game/util/Curve.h"

#include <algorithm>
#include <string>

// With keys (0, 0.1) and (30, 1), time 15 gives 0.1 + 0.9 * 15 / 30 = 0.55.
float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`: its predecessor is at or before `time`, so the span is positive.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

void engine::FieldCodec<Curve>::Load(const Json& v, Curve& out, LoadContext& c) {
    FieldCodec<std::vector<CurveKey>>::Load(v, out.keys, c);
    for (size_t i = 1; i < out.keys.size(); ++i) {
        // Equal times pass and make a step: there Evaluate gives the last such key's value, except
        // at the curve's start, where the first key counts.
        if (out.keys[i].time < out.keys[i - 1].time) {
            LoadPlace place(c, "[" + std::to_string(i) + "].time");
            c.Fail("keys must be in increasing time order (" + std::to_string(out.keys[i].time) + " comes after " +
                   std::to_string(out.keys[i - 1].time) + ")");
        }
    }
}
