#include "tools/sfxgen/Loops.h"

#include "engine/core/Random.h"

#include <array>
#include <cmath>

namespace sfxgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- music ----

constexpr double kBeat = 0.5;  // seconds: 120 beats a minute
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;

struct Chord {
    int bassRoot;              // MIDI note
    std::array<int, 3> pad;    // close voicing around middle C
};

// C G Am F C G F G: the last bar leads back to the first.
const std::array<Chord, 8> kProgression{{
    {48, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}},
    {48, {60, 64, 67}}, {43, {59, 62, 67}}, {41, {60, 65, 69}}, {43, {59, 62, 67}},
}};

struct MelodyNote {
    int bar;
    double beat;
    double beats;
    int note;
};

const MelodyNote kMelody[] = {
    {0, 0, 1, 67},   {0, 1, 1, 72},   {0, 2, 1.5, 76}, {0, 3.5, 0.5, 74},
    {1, 0, 1, 74},   {1, 1, 1, 71},   {1, 2, 2, 67},
    {2, 0, 1, 69},   {2, 1, 1, 72},   {2, 2, 1.5, 76}, {2, 3.5, 0.5, 79},
    {3, 0, 1.5, 77}, {3, 1.5, 0.5, 76}, {3, 2, 2, 72},
    {4, 0, 1, 76},   {4, 1, 1, 79},   {4, 2, 1.5, 84}, {4, 3.5, 0.5, 83},
    {5, 0, 1, 79},   {5, 1, 1, 74},   {5, 2, 2, 71},
    {6, 0, 1, 81},   {6, 1, 0.5, 79}, {6, 1.5, 0.5, 77}, {6, 2, 1, 76}, {6, 3, 1, 72},
    {7, 0, 1.5, 74}, {7, 1.5, 0.5, 71}, {7, 2, 2, 74},
};

void AddPad(Track& track, const Chord& chord, double at) {
    // Each chord swells in, holds the bar and fades across the next chord's start; a copy a few
    // cents sharp gives it width.
    const double detune = std::pow(2.0, 6.0 / 1200);
    for (int note : chord.pad)
        for (auto [ratio, gain] : {std::pair{1.0, 0.13}, std::pair{detune, 0.07}})
            track.Add(Note{.frequency = MidiToHz(note) * ratio, .duration = kBar + 0.3, .envelope = {0.25, 0, 0.45}, .gain = gain,
                           .partials = {{1, 1}, {2, 0.12}}},
                      at);
}

void AddBass(Track& track, const Chord& chord, double at) {
    // Root, root, fifth, octave: a plucked line with harmonics a small speaker can carry.
    struct Step {
        double beat, beats;
        int interval;
    };
    const Step steps[] = {{0, 0.9, 0}, {1.5, 0.45, 0}, {2, 0.9, 7}, {3.5, 0.45, 12}};
    for (const Step& s : steps)
        track.Add(Note{.frequency = MidiToHz(chord.bassRoot + s.interval), .duration = s.beats * kBeat,
                       .envelope = {0.005, 0.35, 0.04}, .gain = 0.5, .partials = {{1, 1}, {2, 0.5}, {3, 0.25}, {4, 0.1}}},
                  at + s.beat * kBeat);
}

void AddDrums(Track& track, double at) {
    for (double beat : {0.0, 2.0})
        track.Add(Note{.frequency = 120, .duration = 0.18, .envelope = {0.002, 0.07, 0.05}, .gain = 0.55, .glideTo = 48,
                       .glideTime = 0.06},
                  at + beat * kBeat);
    for (double beat : {0.5, 1.5, 2.5, 3.5})
        track.Add(Noise{0.05, {0.001, 0.015, 0.02}, Biquad::Type::HighPass, 6000, 0.707, 0.12}, at + beat * kBeat);
}

// ---- ambience ----

constexpr double kAmbientPeriod = 10;  // seconds of sound that repeats
constexpr double kAmbientFade = 2;     // the ambient player's default transition time

// Filtered noise whose end joins its start: the filter runs over the same noise twice and only
// the second pass is kept, so it starts in the state the end leaves it in.
std::vector<float> LoopedNoise(size_t samples, Biquad::Type type, double frequency, double q) {
    std::vector<float> noise(samples);
    for (float& n : noise) n = engine::Random::Range(-1.0f, 1.0f);
    Biquad filter(type, frequency, q, Track::kRate);
    for (float n : noise) filter.Process(n);
    for (float& n : noise) n = filter.Process(n);
    return noise;
}

// A slow swell of `cycles` per period: the loudness follows the same curve every repetition.
double Swell(double t, int cycles, double phase) { return std::sin(2 * kPi * cycles * t / kAmbientPeriod + phase); }

Track AmbientBed() {
    engine::Random::InitState(9);
    Track bed(kAmbientPeriod, true);
    auto& out = bed.Samples();
    const auto wind = LoopedNoise(out.size(), Biquad::Type::LowPass, 450, 0.7);
    const auto air = LoopedNoise(out.size(), Biquad::Type::BandPass, 1500, 0.8);
    // Drone notes C3 G3 C4 E4, tuned to whole cycles per period so that they join too.
    const double drone[] = {130.8, 196.0, 261.6, 329.6};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Track::kRate;
        double value = wind[i] * (0.7 + 0.2 * Swell(t, 1, 0) + 0.1 * Swell(t, 3, 1.3));
        value += 0.25 * air[i] * (0.5 + 0.5 * Swell(t, 2, 2.0));
        for (int k = 0; k < 4; ++k)
            value += 0.02 * (0.7 + 0.3 * Swell(t, k + 1, k)) * std::sin(2 * kPi * drone[k] * t);
        out[i] = static_cast<float>(value);
    }
    return bed;
}

}  // namespace

Track MakeMusic() {
    engine::Random::InitState(8);
    Track track(kBar * kProgression.size(), true);
    for (size_t bar = 0; bar < kProgression.size(); ++bar) {
        const double at = bar * kBar;
        AddPad(track, kProgression[bar], at);
        AddBass(track, kProgression[bar], at);
        AddDrums(track, at);
    }
    for (const MelodyNote& m : kMelody)
        track.Add(Note{.frequency = MidiToHz(m.note), .duration = m.beats * kBeat * 0.95, .envelope = {0.02, 0.9, 0.08},
                       .gain = 0.28, .partials = {{1, 1}, {2, 0.18}, {3, 0.05}}, .vibratoCents = 8, .vibratoDelay = 0.25},
                  m.bar * kBar + m.beat * kBeat);
    track.NormalizeTo(3);
    return track;
}

Track MakeAmbient() {
    Track bed = AmbientBed();
    bed.NormalizeTo(9);
    Track clip(kAmbientPeriod + kAmbientFade);
    const size_t fade = static_cast<size_t>(kAmbientFade * Track::kRate);
    const size_t size = clip.Size();
    for (size_t i = 0; i < size; ++i) {
        // sin² in and cos² out over the same sound sum to exactly one where repetitions overlap.
        double window = 1;
        if (i < fade) window = std::pow(std::sin(kPi / 2 * static_cast<double>(i) / fade), 2);
        if (i >= size - fade) window = std::pow(std::cos(kPi / 2 * static_cast<double>(i - (size - fade)) / fade), 2);
        clip.Samples()[i] = static_cast<float>(bed.Samples()[i % bed.Size()] * window);
    }
    return clip;
}

}  // namespace sfxgen
