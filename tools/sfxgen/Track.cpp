/*
 * Synthesises sound by summing sine partials and filtered noise into one float buffer, then scales
 * it and turns it into 16-bit PCM. Both Add overloads convert seconds to sample positions, shape
 * each sample with the envelope and mix it in through AddSample. Sums may pass full scale on the
 * way, so NormalizeTo belongs after the last Add; ToClip clips whatever is still too loud.
 */
#include "tools/sfxgen/Track.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace sfxgen {
namespace {
constexpr double kTwoPi = 2 * 3.14159265358979323846;
}

double MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Track::Track(double seconds, bool loops)
    : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), loops_(loops) {}

// Past the end, a looping track wraps the index to its start, while a one-shot track drops the
// sample, cutting the tail.
void Track::AddSample(size_t index, double value) {
    if (loops_)
        samples_[index % samples_.size()] += static_cast<float>(value);
    else if (index < samples_.size())
        samples_[index] += static_cast<float>(value);
}

void Track::Add(const Note& note, double start) {
    const auto first = static_cast<size_t>(std::lround(start * kRate));
    const auto count = static_cast<size_t>(std::lround(note.duration * kRate));
    const double glideTime = note.glideTime > 0 ? note.glideTime : note.duration;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double frequency = note.frequency;
        // The glide is exponential, so pitch moves evenly in musical steps: 1100 to 650 Hz is
        // about 846 Hz halfway.
        if (note.glideTo > 0) frequency *= std::pow(note.glideTo / note.frequency, std::min(t / glideTime, 1.0));
        if (note.vibratoCents > 0 && t > note.vibratoDelay) {
            const double depth = note.vibratoCents * std::min((t - note.vibratoDelay) / 0.2, 1.0);
            frequency *= std::pow(2.0, depth / 1200 * std::sin(kTwoPi * note.vibratoRate * t));
        }
        // Summing phase step by step keeps the wave continuous while the frequency changes. It is
        // not wrapped at a full turn, because a partial with a ratio like 2.3 would jump there.
        phase += kTwoPi * frequency / kRate;
        double value = 0;
        for (const Partial& p : note.partials)
            if (p.ratio * frequency < 0.45 * kRate) value += p.gain * std::sin(p.ratio * phase);  // nothing above Nyquist
        AddSample(first + i, note.gain * note.envelope.At(t, note.duration) * value);
    }
}

void Track::Add(const Noise& noise, double start) {
    const auto first = static_cast<size_t>(std::lround(start * kRate));
    const auto count = static_cast<size_t>(std::lround(noise.duration * kRate));
    Biquad filter(noise.filter, noise.frequency, noise.q, kRate);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Takes one random value per sample, so noises added after one seeding depend on their
        // order and lengths.
        const float shaped = filter.Process(engine::Random::Range(-1.0f, 1.0f));
        AddSample(first + i, noise.gain * noise.envelope.At(t, noise.duration) * shaped);
    }
}

float Track::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

void Track::NormalizeTo(double decibels) {
    const float peak = Peak();
    assert(peak > 0 && "a sound to normalise is not silent");
    // Divides by the peak, so the track must not be silent. With decibels = 6 the peak becomes
    // about 0.501.
    const auto gain = static_cast<float>(std::pow(10.0, -decibels / 20) / peak);
    for (float& s : samples_) s *= gain;
}

engine::AudioClip Track::ToClip(std::string name) const {
    std::vector<int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return engine::AudioClip(std::move(name), kRate, 1, std::move(pcm));
}

}  // namespace sfxgen
