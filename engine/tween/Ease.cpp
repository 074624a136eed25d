/*
 * Computes each easing curve directly from t, with no state between calls. The power and bounce
 * families share two helpers, and their in-out forms join two half-size curves at 0.5. Nothing
 * clamps t, so it has to lie in 0 to 1 already: above 1, InCirc would take the root of a negative
 * number.
 */
#include "engine/tween/Ease.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four arcs of one parabola, each shifted to its own lowest point and lifted so that it ends at 1.
// For t = 0.5 the second arc applies: t becomes about -0.045, and the result is 0.015625 + 0.75 =
// 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of a power curve: the in curve on the first half, mirrored on the second.
float InOutPower(float t, float power) {
    // The leading factor makes the halves meet: for power 3, t = 0.5 gives 4 * 0.125 = 0.5.
    return t < 0.5f ? std::pow(2, power - 1) * std::pow(t, power)
                    : 1 - std::pow(-2 * t + 2, power) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // The power alone would give 2^-10 at t = 0, so the start is pinned to exactly 0.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // Negative while t is below s / (s + 1): with the default overshoot, t = 0.5 gives about
        // -0.088.
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Both halves must use the same scaled overshoot; it cancels at t = 0.5, where each
            // gives 0.5.
            const float s2 = s * 1.525f;
            return t < 0.5f ? (2 * t) * (2 * t) * ((s2 + 1) * 2 * t - s2) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((s2 + 1) * (2 * t - 2) + s2) + 2) / 2;
        }
        case Ease::InElastic:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            const float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half stretches t back to the helper's full range: t = 0.25 gives (1 - 0.765625) /
        // 2, about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators; with asserts compiled out, the result is
    // linear.
    assert(!"unknown ease");
    return t;
}

}  // namespace engine::tween
