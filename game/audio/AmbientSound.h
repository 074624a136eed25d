#pragma once
// The ambient bed: one clip played over and over, each repetition starting `transitionDuration`
// seconds (game time) before the previous one ends, so the two overlap for that long. Uses the
// audio source already on its object; follows the sound setting and is muted during a full-screen
// ad without stopping, so it is heard again from where it is when the ad ends.
//
//   {"type": "AmbientSound", "fields": {"audioClip": "audio/ambient.wav", "transitionDuration": 2}}
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/audio/SoundSettingMute.h"

class AmbientSound : public engine::Component {
    GF_TYPE(AmbientSound, engine::Component)
public:
    static void DeclareFields(engine::Fields<AmbientSound>& f) {
        f("audioClip", &AmbientSound::audioClip)("transitionDuration", &AmbientSound::transitionDuration);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::shared_ptr<const engine::AudioClip> audioClip;
    float transitionDuration = 2;

private:
    engine::Routine Loop();

    engine::Ref<engine::AudioSource> audioSource;
    SoundSettingMute mute_{SoundSettingMute::Setting::Sound};
};
