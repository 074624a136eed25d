#include "game/audio/SFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/Prefs.h"

void SFX::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) engine::Log::Warning("[SFX] {} has no AudioSource: its effects play nowhere", GetGameObject().Path());
}

void SFX::PlaySound(const Clip& clip, float pitch, engine::AudioSource* source) {
    if (!source) source = audioSource.Get();
    // Without a store (a scene loaded only to be looked at) there is no setting to allow it.
    if (!source || !Prefs::CurrentStore() || !GameSettings::Default().Get<AudioSettingSavable>()->Value()) return;
    source->SetPitch(pitch);
    source->PlayOneShot(clip);
}
