#pragma once
// Base of the sounds that answer one game event: each subclass subscribes to its event and plays
// one clip of `audioClips`, picked at random, at a pitch of 1 ± `pitchVariation`, as a one-shot on
// a source of its own (so overlapping plays are mixed, not cut). The source follows the sound
// setting and is muted while a full-screen ad is up; a muted play runs on unheard.
//
//   {"type": "LevelSummaryStartedAudio", "fields": {"audioClips": ["audio/win.wav"], "volume": 0.9, "pitchVariation": 0}}
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/audio/SoundSettingMute.h"

#include <memory>
#include <vector>

class Audio : public engine::Component {
    GF_TYPE(Audio, engine::Component)
public:
    static void DeclareFields(engine::Fields<Audio>& f) {
        f("audioClips", &Audio::audioClips)("volume", &Audio::volume)("pitchVariation", &Audio::pitchVariation);
    }

    // Plays clip `index` of the list; a negative index picks one at random. An index at or past
    // the end is the caller's mistake. Nothing plays from an empty list or an empty slot.
    void Play(int32_t index);

    engine::AudioSource* Source() const { return audioSource.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
    float volume = 1;
    float pitchVariation = 0;

protected:
    // Each subclass subscribes to its own event here, after the base's subscriptions, and
    // unsubscribes in Unsubscribe.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

private:
    engine::Ref<engine::AudioSource> audioSource;
    SoundSettingMute mute_{SoundSettingMute::Setting::Sound};
};
