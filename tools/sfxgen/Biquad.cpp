/*
 * Computes the coefficients once, then filters one sample per call. The two stored values carry
 * the past between calls, so samples must come in order and separate signals need separate
 * filters.
 */
#include "tools/sfxgen/Biquad.h"

#include <cmath>

namespace sfxgen {

Biquad::Biquad(Type type, double frequency, double q, double sampleRate) {
    const double w = 2 * 3.14159265358979323846 * frequency / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
        case Type::LowPass: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
        case Type::HighPass: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
        case Type::BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;  // 0 dB at the centre
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
    a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
    // Transposed direct form II.
    const double y = b0_ * x + z1_;
    // Needs the previous z2_, so this line must run before the next overwrites it.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

}  // namespace sfxgen
