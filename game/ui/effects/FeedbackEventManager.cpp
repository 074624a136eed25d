/*
 * Turns a named moment into vibration requests and sounds by walking the feedback table. Moments
 * arrive through the static Play, through PlayFeedback or from the engine's click event. Separate
 * listeners for setting changes and ads touch only the mute flag of the audio source. What Awake
 * subscribes, OnDestroy removes again.
 */
#include "game/ui/effects/FeedbackEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"
#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/GameSettings.h"

void FeedbackEventManager::Play(FeedbackEventType feedbackEvent) {
    if (FeedbackEventManager* manager = Instance()) manager->PlayFeedback(feedbackEvent);
}

void FeedbackEventManager::Awake() {
    instance = this;
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource)
        engine::Log::Warning("[FeedbackEventManager] {} has no AudioSource: feedback plays no sound",
                             GetGameObject().Path());
    Ostra::Event<SavableChanged>::AddListener({this, &FeedbackEventManager::OnSavableChanged});
    Ostra::Event<AdStarted>::AddListener({this, &FeedbackEventManager::OnAdStarted});
    Ostra::Event<AdFinished>::AddListener({this, &FeedbackEventManager::OnAdFinished});
    // The callback holds a bare `this`, so it checks the life token before touching the component.
    clickListener_ = engine::Selectable::AnyClick().AddListener([this, life = LifeToken()] {
        if (!life.expired()) PlayFeedback(FeedbackEventData::FeedbackEventType::UiButtonClicked);
    });
}

// The settings are read before the first frame, not at load: a scene can be loaded only to look at
// it (the level validator), with no store behind the settings.
void FeedbackEventManager::Start() { ApplySoundSetting(); }

void FeedbackEventManager::OnDestroy() {
    Ostra::Event<SavableChanged>::RemoveListener({this, &FeedbackEventManager::OnSavableChanged});
    Ostra::Event<AdStarted>::RemoveListener({this, &FeedbackEventManager::OnAdStarted});
    Ostra::Event<AdFinished>::RemoveListener({this, &FeedbackEventManager::OnAdFinished});
    engine::Selectable::AnyClick().RemoveListener(clickListener_);
    // Cleared only if it still points here: if another manager has woken since, destroying this
    // one must not unregister it.
    if (instance.Get() == this) instance = nullptr;
}

void FeedbackEventManager::PlayFeedback(FeedbackEventType feedbackEvent) {
    if (!feedbackPlacementData) return;
    if (feedbackEvent == FeedbackEventData::FeedbackEventType::UiButtonClicked) {
        // Only clicks are limited to one a frame; another moment raised twice in a frame plays
        // twice.
        if (lastClickFrame_ == engine::Time::FrameCount()) return;
        lastClickFrame_ = engine::Time::FrameCount();
    }
    for (const FeedbackEventData& entry : feedbackPlacementData->feedbacks) {
        if (entry.feedbackEventType != feedbackEvent) continue;
        // Sent before the clip and source are checked, so an entry without a sound still asks for
        // its vibration.
        VibrationRequested{entry.vibrationType}.Invoke();
        engine::AudioSource* source = audioSource.Get();
        if (!entry.audioClip || !source) continue;
        // The pitch belongs to the source, not the clip, so it is drawn afresh before each clip.
        source->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
        source->PlayOneShot(entry.audioClip);
    }
}

void FeedbackEventManager::ApplySoundSetting() {
    if (engine::AudioSource* source = audioSource.Get())
        source->SetMute(!GameSettings::Default().Get<AudioSettingSavable>()->Value());
}

// The event does not say here which savable changed, so any change rereads the setting; setting
// the same mute value again does no harm.
void FeedbackEventManager::OnSavableChanged(const SavableChanged&) { ApplySoundSetting(); }

void FeedbackEventManager::OnAdStarted(const AdStarted&) {
    if (engine::AudioSource* source = audioSource.Get()) source->SetMute(true);
}

// Rereads the setting instead of simply unmuting, so a player who turned sound off still hears
// nothing after an ad.
void FeedbackEventManager::OnAdFinished(const AdFinished&) { ApplySoundSetting(); }
