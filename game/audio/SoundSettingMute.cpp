/*
 * Keeps one audio source's mute flag in step with a stored setting and with full-screen ads. The
 * owner calls Attach once it has a source, Apply to read the setting again, and Detach before it
 * goes away, since the bus listeners point at this object.
 */
#include "game/audio/SoundSettingMute.h"

#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/MusicSettingSavable.h"
#include "game/persistence/Prefs.h"

void SoundSettingMute::Attach(engine::AudioSource* source) {
    source_ = source;
    // A repeated Attach swaps the source but adds no second set of listeners, so each event is
    // still handled once.
    if (!attached_) {
        attached_ = true;
        Ostra::Event<SavableChanged>::AddListener({this, &SoundSettingMute::OnSavableChanged});
        Ostra::Event<AdStarted>::AddListener({this, &SoundSettingMute::OnAdStarted});
        Ostra::Event<AdFinished>::AddListener({this, &SoundSettingMute::OnAdFinished});
    }
    Apply();
}

void SoundSettingMute::Detach() {
    // Lets Detach be called twice, or without an Attach, and do nothing.
    if (!attached_) return;
    attached_ = false;
    Ostra::Event<SavableChanged>::RemoveListener({this, &SoundSettingMute::OnSavableChanged});
    Ostra::Event<AdStarted>::RemoveListener({this, &SoundSettingMute::OnAdStarted});
    Ostra::Event<AdFinished>::RemoveListener({this, &SoundSettingMute::OnAdFinished});
}

void SoundSettingMute::Apply() {
    engine::AudioSource* source = source_.Get();
    // A scene loaded only to be looked at (the level validator) has no store behind the settings.
    if (!source || !Prefs::CurrentStore()) return;
    const bool on = setting_ == Setting::Music ? GameSettings::Default().Get<MusicSettingSavable>()->Value()
                                               : GameSettings::Default().Get<AudioSettingSavable>()->Value();
    source->SetMute(!on);
}

void SoundSettingMute::OnAdStarted(const AdStarted&) {
    // Mutes whatever the setting says; a later Apply sets the flag from the setting again.
    if (engine::AudioSource* source = source_.Get()) source->SetMute(true);
}
