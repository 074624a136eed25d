#pragma once
// A mono sound being composed at 22050 Hz, in floats, before it becomes a 16-bit clip.
#include "tools/sfxgen/Biquad.h"
#include "tools/sfxgen/Envelope.h"

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace sfxgen {

struct Partial {
    double ratio;  // of the note's frequency
    double gain;
};

struct Note {
    double frequency;
    double duration;
    Envelope envelope;
    double gain = 1;
    std::vector<Partial> partials{{1, 1}};
    double glideTo = 0;     // frequency reached at the end of the glide; 0 keeps the pitch
    double glideTime = 0;   // seconds of glide; 0 glides over the whole note
    double vibratoCents = 0;
    double vibratoRate = 5;  // Hz
    double vibratoDelay = 0.15;  // seconds before the vibrato fades in
};

struct Noise {
    double duration;
    Envelope envelope;
    Biquad::Type filter;
    double frequency;
    double q = 0.707;
    double gain = 1;
};

class Track {
public:
    static constexpr int kRate = 22050;

    // A looping track wraps: what is written past its end continues at its start, as it will sound
    // when played over and over.
    explicit Track(double seconds, bool loops = false);

    size_t Size() const { return samples_.size(); }
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

    void Add(const Note& note, double start);
    // Noise from the run's one random generator (engine::Random), seeded by the caller.
    void Add(const Noise& noise, double start);

    float Peak() const;
    // Scales the whole track so that its loudest sample is `decibels` below full scale.
    void NormalizeTo(double decibels);
    engine::AudioClip ToClip(std::string name) const;

private:
    void AddSample(size_t index, double value);

    std::vector<float> samples_;
    bool loops_;
};

double MidiToHz(int note);

}  // namespace sfxgen
