/*
 * Turns one source's settings into device voices: main_ is the id of the voice Play started, and
 * oneShots_ holds an id and a volume scale for each overlapping sound. Setters store the value
 * first and then push it to live voices, so the next Play picks it up even when nothing sounds
 * now. Ended one-shots are dropped lazily, when a call goes through the list.
 */
#include "engine/audio/AudioSourceCore.h"

#include <algorithm>

namespace engine {

AudioSourceCore::~AudioSourceCore() {
    // The device may already be closed (end of a test or of the run): then nothing plays.
    if (AudioDevice::Existing()) Stop();
}

void AudioSourceCore::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the clip already in use leaves its sound running.
    if (clip == clip_) return;
    if (main_) AudioDevice::Current().Stop(main_);
    main_ = {};
    clip_ = std::move(clip);
}

void AudioSourceCore::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSourceCore::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (main_) AudioDevice::Current().SetPitch(main_, pitch_);
}

void AudioSourceCore::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void AudioSourceCore::SetLoop(bool loop) {
    loop_ = loop;
    if (main_) AudioDevice::Current().SetLoop(main_, loop_);
}

void AudioSourceCore::Play() {
    AudioDevice& device = AudioDevice::Current();
    // Stopping first gives the old voice up before a new one is requested. If the device then
    // returns an empty id, main_ is empty too and nothing is left playing from the earlier Play.
    if (main_) device.Stop(main_);
    main_ = device.Play(VoiceStart{clip_, GainFor(1), pitch_, loop_, false});
}

void AudioSourceCore::Stop() {
    AudioDevice* device = AudioDevice::Existing();
    if (!device) return;
    device->Stop(main_);
    for (const OneShot& shot : oneShots_) device->Stop(shot.voice);
    main_ = {};
    oneShots_.clear();
}

void AudioSourceCore::Pause() { SetPausedAll(true); }
void AudioSourceCore::UnPause() { SetPausedAll(false); }

void AudioSourceCore::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    DropEndedOneShots();
    volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
    // Volume 0.5 with scale 0.5 starts at gain 0.25. A refused sound has an empty id and is not
    // listed.
    if (VoiceId voice = AudioDevice::Current().Play(VoiceStart{std::move(clip), GainFor(volumeScale), pitch_, false, true}))
        oneShots_.push_back({voice, volumeScale});
}

bool AudioSourceCore::IsPlaying() const {
    AudioDevice* device = AudioDevice::Existing();
    if (!device) return false;
    return device->IsPlaying(main_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [device](const OneShot& s) { return device->IsPlaying(s.voice); });
}

void AudioSourceCore::ApplyGain() {
    AudioDevice* device = AudioDevice::Existing();
    if (!device) return;
    DropEndedOneShots();
    device->SetGain(main_, GainFor(1));
    // Each gain is recomputed from the stored scale, so unmuting restores it exactly.
    for (const OneShot& shot : oneShots_) device->SetGain(shot.voice, GainFor(shot.volumeScale));
}

void AudioSourceCore::SetPausedAll(bool paused) {
    AudioDevice* device = AudioDevice::Existing();
    if (!device) return;
    DropEndedOneShots();
    device->SetPaused(main_, paused);
    for (const OneShot& shot : oneShots_) device->SetPaused(shot.voice, paused);
}

void AudioSourceCore::DropEndedOneShots() {
    AudioDevice* device = AudioDevice::Existing();
    if (!device) return;
    // Tests IsActive, not IsPlaying, because a paused one-shot must stay listed for UnPause to
    // reach it.
    std::erase_if(oneShots_, [device](const OneShot& s) { return !device->IsActive(s.voice); });
}

}  // namespace engine
