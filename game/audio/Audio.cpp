#include "game/audio/Audio.h"

#include "engine/core/GameObject.h"
#include <cassert>
#include <cmath>
#include <random>

namespace {
// The sounds draw from a generator of their own: a sound played or not (a switch, a player
// added to the scene) never shifts the random numbers the game plays with, so a seed and a
// script replay the same game whatever is heard.
std::mt19937& SoundRandom() {
    static std::mt19937 generator{0x5eed50u};
    return generator;
}
}  // namespace

void Audio::Awake() {
    audioSource = GetGameObject().AddComponent<engine::AudioSource>();
    audioSource->SetPlayOnAwake(false);
    mute_.Attach(audioSource.Get());
    Subscribe();
}

// Read again before the first frame: the store may have been put in place after the scene loaded.
void Audio::Start() { mute_.Apply(); }

void Audio::OnDestroy() {
    mute_.Detach();
    Unsubscribe();
}

void Audio::Play(int32_t index) {
    if (audioClips.empty()) return;
    if (index < 0) index = std::uniform_int_distribution<int32_t>(0, static_cast<int32_t>(audioClips.size()) - 1)(SoundRandom());
    assert(index < static_cast<int32_t>(audioClips.size()) && "Audio::Play: index past the end of audioClips");
    const std::shared_ptr<const engine::AudioClip>& clip = audioClips[static_cast<size_t>(index)];
    engine::AudioSource* source = audioSource.Get();
    if (!clip || !source) return;
    float spread = 0;
    if (pitchVariation > 0)  // both ends of the spread included
        spread = std::uniform_real_distribution<float>(-pitchVariation, std::nextafter(pitchVariation, INFINITY))(SoundRandom());
    source->SetPitch(1 + spread);
    source->SetVolume(volume);
    source->PlayOneShot(clip);
}
