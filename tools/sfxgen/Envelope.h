#pragma once
// The loudness shape of a note: a smooth rise, an optional exponential fall, a smooth fade to
// zero at the end. Both ends are exactly zero, so no sound starts or stops with a click.
#include <cmath>

namespace sfxgen {

struct Envelope {
    double attack = 0.005;  // seconds of rise
    double decay = 0;       // time constant of the fall in seconds; 0 holds the level
    double release = 0.02;  // seconds of fade before the end

    double At(double t, double duration) const {
        constexpr double pi = 3.14159265358979323846;
        if (t <= 0 || t >= duration) return 0;
        const double rise = t < attack ? 0.5 - 0.5 * std::cos(pi * t / attack) : 1;
        const double fall = decay > 0 ? std::exp(-t / decay) : 1;
        const double fadeStart = duration - release;
        const double fade = t > fadeStart ? 0.5 + 0.5 * std::cos(pi * (t - fadeStart) / release) : 1;
        return rise * fall * fade;
    }
};

}  // namespace sfxgen
