#include "tools/sfxgen/Sounds.h"

#include "tools/sfxgen/Loops.h"

#include "engine/core/Random.h"

namespace sfxgen {
namespace {

// A soft bell: the fundamental with a few quiet harmonics.
const std::vector<Partial> kBell{{1, 1}, {2, 0.3}, {3, 0.12}, {4, 0.05}};

}  // namespace

const std::vector<SoundRecipe>& GameSounds() {
    static const std::vector<SoundRecipe> sounds{
        {"impact.wav", MakeImpact}, {"gate.wav", MakeGate},   {"cup.wav", MakeCup},
        {"win.wav", MakeWin},       {"fail.wav", MakeFail},   {"click.wav", MakeClick},
        {"coin.wav", MakeCoin},     {"music.wav", MakeMusic}, {"ambient.wav", MakeAmbient},
    };
    return sounds;
}

Track MakeImpact() {
    engine::Random::InitState(1);
    Track track(0.08);
    // A falling "tock" with a slightly inharmonic overtone, and a breath of band-passed noise on top.
    track.Add(Note{.frequency = 1100, .duration = 0.07, .envelope = {0.001, 0.014, 0.02}, .partials = {{1, 1}, {2.3, 0.15}},
                   .glideTo = 650},
              0);
    track.Add(Noise{0.05, {0.0008, 0.008, 0.015}, Biquad::Type::BandPass, 2600, 1.0, 0.8}, 0);
    track.NormalizeTo(9);  // heard many times a second when the balls pour: kept soft
    return track;
}

Track MakeGate() {
    Track track(0.18);
    track.Add(Note{.frequency = MidiToHz(84), .duration = 0.16, .envelope = {0.003, 0.07, 0.04},
                   .partials = {{1, 1}, {2, 0.3}, {3, 0.12}}, .glideTo = MidiToHz(91), .glideTime = 0.05},
              0);
    track.NormalizeTo(4);
    return track;
}

Track MakeCup() {
    engine::Random::InitState(3);
    Track track(0.3);
    // The low body glides down; its harmonics let a phone speaker carry it.
    track.Add(Note{.frequency = 190, .duration = 0.28, .envelope = {0.002, 0.07, 0.08}, .partials = {{1, 1}, {2, 0.35}, {3, 0.1}},
                   .glideTo = 80, .glideTime = 0.12},
              0);
    track.Add(Noise{0.06, {0.001, 0.012, 0.03}, Biquad::Type::LowPass, 900, 0.707, 0.5}, 0);
    track.NormalizeTo(4);
    return track;
}

Track MakeWin() {
    Track track(1.6);
    // C5 E5 G5, then the C major chord with C6 on top, ringing out.
    const int arpeggio[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i)
        track.Add(Note{.frequency = MidiToHz(arpeggio[i]), .duration = 0.45, .envelope = {0.004, 0.22, 0.12}, .gain = 0.8,
                       .partials = kBell},
                  i * 0.11);
    const double chordAt = 0.33;
    const Envelope ring{0.004, 0.5, 0.4};
    track.Add(Note{.frequency = MidiToHz(84), .duration = 1.2, .envelope = ring, .gain = 0.9, .partials = kBell,
                   .vibratoCents = 10},
              chordAt);
    for (int note : {88, 91})
        track.Add(Note{.frequency = MidiToHz(note), .duration = 1.2, .envelope = ring, .gain = 0.35, .partials = kBell}, chordAt);
    track.Add(Note{.frequency = MidiToHz(60), .duration = 1.2, .envelope = ring, .gain = 0.4, .partials = {{1, 1}, {2, 0.2}}},
              chordAt);
    track.NormalizeTo(3);
    return track;
}

Track MakeFail() {
    Track track(1.35);
    // G4, F#4, F4, then E4 held and sagging, with a sad vibrato.
    const std::vector<Partial> reed{{1, 1}, {2, 0.15}, {3, 0.18}};
    const int steps[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        track.Add(Note{.frequency = MidiToHz(steps[i]), .duration = 0.26, .envelope = {0.015, 0.6, 0.05}, .gain = 0.8,
                       .partials = reed},
                  i * 0.25);
    track.Add(Note{.frequency = MidiToHz(64), .duration = 0.55, .envelope = {0.015, 0.4, 0.2}, .gain = 0.8, .partials = reed,
                   .glideTo = MidiToHz(63), .vibratoCents = 25, .vibratoRate = 6, .vibratoDelay = 0.1},
              0.75);
    track.NormalizeTo(9);  // steady tones sound louder than the decaying chimes at the same peak
    return track;
}

Track MakeClick() {
    engine::Random::InitState(6);
    Track track(0.045);
    track.Add(Note{.frequency = 1800, .duration = 0.035, .envelope = {0.0006, 0.006, 0.01}, .glideTo = 1300}, 0);
    track.Add(Noise{0.015, {0.0003, 0.002, 0.006}, Biquad::Type::HighPass, 3000, 0.707, 0.25}, 0);
    track.NormalizeTo(6);
    return track;
}

Track MakeCoin() {
    Track track(0.75);
    // B5 then E6, the second ringing: the classic pick-up.
    const std::vector<Partial> chime{{1, 1}, {2, 0.2}, {3, 0.06}};
    track.Add(Note{.frequency = MidiToHz(83), .duration = 0.11, .envelope = {0.002, 0.2, 0.02}, .gain = 0.8, .partials = chime}, 0);
    track.Add(Note{.frequency = MidiToHz(88), .duration = 0.62, .envelope = {0.002, 0.22, 0.15}, .partials = chime}, 0.08);
    track.NormalizeTo(4);
    return track;
}

}  // namespace sfxgen
