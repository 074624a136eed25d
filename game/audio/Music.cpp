/*
 * Finds the source on its own object and leaves the muting to the helper, from Attach in Awake to
 * Detach in OnDestroy.
 */
#include "game/audio/Music.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void Music::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) engine::Log::Warning("[Music] {} has no AudioSource: there is no music", GetGameObject().Path());
    mute_.Attach(audioSource.Get());
}

void Music::Start() { mute_.Apply(); }

void Music::OnDestroy() { mute_.Detach(); }
