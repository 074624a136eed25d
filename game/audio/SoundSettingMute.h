#pragma once
// The mute rule shared by the event sounds, the ambient loop and the music: a source is muted
// exactly when its setting (sound or music) is off, and unconditionally while a full-screen ad is
// up. The rule is applied again on every change of any savable and on every ad's end, so a
// setting that changes during an ad lifts the ad's mute early (the first of the two answers of a
// watched rewarded ad lifts it too). Muting never stops a sound: it runs on, unheard.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/events/AdEvents.h"
#include "game/events/ServiceEvents.h"

class SoundSettingMute {
public:
    enum class Setting { Sound, Music };

    explicit SoundSettingMute(Setting setting) : setting_(setting) {}
    SoundSettingMute(const SoundSettingMute&) = delete;
    SoundSettingMute& operator=(const SoundSettingMute&) = delete;
    ~SoundSettingMute() { Detach(); }

    // Subscribes and applies the setting to `source` at once (when there is a store to read it from).
    void Attach(engine::AudioSource* source);
    void Detach();
    // Mutes or unmutes by the setting alone.
    void Apply();

private:
    void OnSavableChanged(const SavableChanged&) { Apply(); }
    void OnAdStarted(const AdStarted&);
    void OnAdFinished(const AdFinished&) { Apply(); }

    Setting setting_;
    engine::Ref<engine::AudioSource> source_;
    bool attached_ = false;
};
