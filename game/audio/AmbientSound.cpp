#include "game/audio/AmbientSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

void AmbientSound::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource)
        engine::Log::Warning("[AmbientSound] {} has no AudioSource: the ambient sound stays silent", GetGameObject().Path());
    mute_.Attach(audioSource.Get());
}

void AmbientSound::Start() {
    mute_.Apply();
    StartRoutine(Loop());
}

void AmbientSound::OnDestroy() { mute_.Detach(); }

engine::Routine AmbientSound::Loop() {
    while (audioClip && audioSource) {
        // A clip whose file comes after the first frame (a browser page's) starts once it is here.
        if (!audioClip->HasArrived()) {
            co_await engine::NextFrame{};
            continue;
        }
        audioSource->PlayOneShot(audioClip);
        // A clip no longer than the overlap would start again in the same frame for ever: it
        // then plays back to back instead.
        const double length = audioClip->Length();
        const double wait = length > transitionDuration ? length - transitionDuration : length;
        co_await engine::WaitForSeconds{static_cast<float>(std::max(wait, 1e-3))};
    }
}
