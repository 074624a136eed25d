#pragma once
// A second-order filter (the usual audio-cookbook designs) for shaping noise.
namespace sfxgen {

class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    Biquad(Type type, double frequency, double q, double sampleRate);
    float Process(float x);

private:
    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0, z2_ = 0;
};

}  // namespace sfxgen
