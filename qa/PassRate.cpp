/*
 * Both ends of the interval come from WilsonEnd, where the sign picks the end and Estimate gives
 * the share it starts from.
 */
#include "qa/PassRate.h"

#include <algorithm>
#include <cmath>

namespace {

// The normal quantile of a two-sided 95% interval.
constexpr double kZ = 1.959963984540054;

double WilsonEnd(const PassRate& rate, double sign) {
    if (rate.plays == 0) return sign < 0 ? 0.0 : 1.0;
    const double n = rate.plays;
    const double p = rate.Estimate();
    const double centre = p + kZ * kZ / (2 * n);
    const double spread = kZ * std::sqrt(p * (1 - p) / n + kZ * kZ / (4 * n * n));
    // 0 wins in 10 plays make centre and spread both about 0.192, so the ends are 0 and about
    // 0.278.
    return std::clamp((centre + sign * spread) / (1 + kZ * kZ / n), 0.0, 1.0);
}

}  // namespace

double PassRate::Estimate() const { return plays == 0 ? 0.0 : static_cast<double>(wins) / plays; }
double PassRate::Low() const { return WilsonEnd(*this, -1); }
double PassRate::High() const { return WilsonEnd(*this, +1); }
