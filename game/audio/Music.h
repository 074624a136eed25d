#pragma once
// The music: only mutes and unmutes the audio source on its object, which the scene sets up with
// the clip, looping and playing. Muted exactly when the music setting is off, and while a
// full-screen ad is up; it never stops, so it comes back where it is.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/audio/SoundSettingMute.h"

class Music : public engine::Component {
    GF_TYPE(Music, engine::Component)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::AudioSource> audioSource;
    SoundSettingMute mute_{SoundSettingMute::Setting::Music};
};
