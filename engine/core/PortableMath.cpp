#include "engine/core/PortableMath.h"

#include <cmath>

namespace engine::PortableMath {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;

// Taylor series about 0, for |x| <= pi/4 where they reach double precision well before the last
// term; the float result is then exact to rounding.
double SinNearZero(double x) {
    const double x2 = x * x;
    double term = x, sum = x;
    for (int n = 1; n <= 9; ++n) {
        term *= -x2 / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double CosNearZero(double x) {
    const double x2 = x * x;
    double term = 1, sum = 1;
    for (int n = 1; n <= 9; ++n) {
        term *= -x2 / ((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

// Arc tangent for 0 <= x <= 1: the argument halved twice (atan x = 2 atan(x / (1 + sqrt(1 + x^2))))
// brings it under tan(pi/16), where the series converges fast.
double AtanUnit(double x) {
    for (int i = 0; i < 2; ++i) x = x / (1 + std::sqrt(1 + x * x));
    const double x2 = x * x;
    double power = x, sum = x;
    for (int n = 1; n <= 12; ++n) {
        power *= -x2;
        sum += power / (2 * n + 1);
    }
    return 4 * sum;
}
}  // namespace

void SinCos(float radians, float* sin, float* cos) {
    if (!std::isfinite(radians)) {
        *sin = *cos = std::nanf("");
        return;
    }
    // Quarter turns taken off first; floor and the double products are exact on every platform.
    const double x = radians;
    const double quarters = std::floor(x / kHalfPi + 0.5);
    const double r = x - quarters * kHalfPi;
    const double s = SinNearZero(r), c = CosNearZero(r);
    switch (static_cast<long long>(quarters) & 3) {
        case 0: *sin = static_cast<float>(s), *cos = static_cast<float>(c); break;
        case 1: *sin = static_cast<float>(c), *cos = static_cast<float>(-s); break;
        case 2: *sin = static_cast<float>(-s), *cos = static_cast<float>(-c); break;
        default: *sin = static_cast<float>(-c), *cos = static_cast<float>(s); break;
    }
}

float Sin(float radians) {
    float s, c;
    SinCos(radians, &s, &c);
    return s;
}

float Cos(float radians) {
    float s, c;
    SinCos(radians, &s, &c);
    return c;
}

float Atan2(float y, float x) {
    if (x == 0 && y == 0) return 0;
    const double ax = std::abs(static_cast<double>(x)), ay = std::abs(static_cast<double>(y));
    double angle = ay <= ax ? AtanUnit(ay / ax) : kHalfPi - AtanUnit(ax / ay);
    if (x < 0) angle = kPi - angle;
    return static_cast<float>(y < 0 ? -angle : angle);
}

}  // namespace engine::PortableMath
