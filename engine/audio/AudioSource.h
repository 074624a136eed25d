#pragma once
// The scene component that makes sound: designer-set clip, volume, pitch, mute, loop and
// play-on-awake over one AudioSourceCore. Changes made while the game runs go through the setters.
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSourceCore.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
    GF_TYPE(AudioSource, Component)
public:
    static void DeclareFields(Fields<AudioSource>& f) {
        f("clip", &AudioSource::clip)("volume", &AudioSource::volume)("pitch", &AudioSource::pitch)
         ("mute", &AudioSource::mute)("loop", &AudioSource::loop)("playOnAwake", &AudioSource::playOnAwake);
    }

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<const AudioClip> value);
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    void Play() { core_.Play(); }
    void Stop() { core_.Stop(); }
    void Pause() { core_.Pause(); }
    void UnPause() { core_.UnPause(); }
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1) {
        core_.PlayOneShot(std::move(oneShot), volumeScale);
    }
    bool IsPlaying() const { return core_.IsPlaying(); }

    void Awake() override;
    // Play-on-awake starts the clip each time the source becomes active and enabled, and a source
    // that is switched off falls silent.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;
    AudioSourceCore core_;
};

}  // namespace engine
