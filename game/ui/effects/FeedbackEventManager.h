#pragma once
// Plays the sound and asks for the vibration that the feedback table gives a named moment (a
// button press, a reward claim, a ball's impact). One in the scene, on an object with the sound
// source it plays on. Like the game's other sounds, that source is silent while the sound setting
// is off or a full-screen ad is on screen.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "game/events/AdEvents.h"
#include "game/events/ServiceEvents.h"
#include "game/ui/effects/FeedbackPlacementData.h"

#include <memory>

class FeedbackEventManager : public engine::Component {
    GF_TYPE(FeedbackEventManager, engine::Component)
public:
    static constexpr float kMinPitch = 0.85f;
    static constexpr float kMaxPitch = 1.15f;

    static void DeclareFields(engine::Fields<FeedbackEventManager>& f) {
        f("feedbackPlacementData", &FeedbackEventManager::feedbackPlacementData);
    }

    // The manager of the scene, set when it is created; nullptr when the scene has none.
    static FeedbackEventManager* Instance() { return instance.Get(); }
    // Plays on the scene's manager; nothing when there is none (a scene without feedback).
    static void Play(FeedbackEventType feedbackEvent);

    std::shared_ptr<FeedbackPlacementData> feedbackPlacementData;

    // For every entry of the moment, in table order: the vibration request, then its clip once at
    // a pitch drawn from 0.85 to 1.15, over whatever is already playing. The click is played at
    // most once a frame: a press that also closes a screen (whose closing clicks too) is heard once.
    void PlayFeedback(FeedbackEventType feedbackEvent);
    // The source the clips play on: looked up on the same object when created.
    engine::AudioSource* AudioSource() const { return audioSource.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplySoundSetting();
    void OnSavableChanged(const SavableChanged& e);
    void OnAdStarted(const AdStarted& e);
    void OnAdFinished(const AdFinished& e);

    static inline engine::Ref<FeedbackEventManager> instance;
    engine::Ref<engine::AudioSource> audioSource;
    // Every button and switch the player clicks plays the click, through this one listener.
    uint32_t clickListener_ = 0;
    int64_t lastClickFrame_ = -1;
};
