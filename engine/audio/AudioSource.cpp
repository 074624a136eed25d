/*
 * Designer fields are pushed into the core and its stored clip, volume and pitch are read back.
 * Awake has to come before OnEnable, which plays with whatever settings the core already holds.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::Awake() {
    // The core clamps out-of-range designer values; the fields then show what is played.
    SetClip(clip);
    SetVolume(volume);
    SetPitch(pitch);
    SetMute(mute);
    SetLoop(loop);
}

void AudioSource::OnEnable() {
    if (playOnAwake) core_.Play();
}

// Enabling again starts from the beginning, because Stop forgets the voices.
void AudioSource::OnDisable() { core_.Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    core_.SetClip(std::move(value));
    clip = core_.Clip();
}

void AudioSource::SetVolume(float value) {
    core_.SetVolume(value);
    volume = core_.Volume();
}

void AudioSource::SetPitch(float value) {
    core_.SetPitch(value);
    pitch = core_.Pitch();
}

void AudioSource::SetMute(bool value) {
    core_.SetMute(value);
    mute = value;
}

void AudioSource::SetLoop(bool value) {
    core_.SetLoop(value);
    loop = value;
}

}  // namespace engine
