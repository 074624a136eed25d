#pragma once
// One entry of the feedback table: a named moment, the vibration it asks for and the sound it
// plays (none when the clip is empty).
#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Reflection.h"
#include "game/events/ServiceEvents.h"

#include <memory>

struct FeedbackEventData {
    enum class FeedbackEventType { UiButtonClicked = 0, RewardClaim = 1, Placement1 = 2, Placement2 = 3, Placement3 = 4 };

    static void DeclareFields(engine::Fields<FeedbackEventData>& f) {
        f("feedbackEventType", &FeedbackEventData::feedbackEventType)("vibrationType", &FeedbackEventData::vibrationType)
         ("audioClip", &FeedbackEventData::audioClip);
    }

    FeedbackEventType feedbackEventType = FeedbackEventType::UiButtonClicked;
    VibrationType vibrationType = VibrationType::None;
    std::shared_ptr<const engine::AudioClip> audioClip;
};
GF_ENUM_NAMES(FeedbackEventData::FeedbackEventType, UiButtonClicked, RewardClaim, Placement1, Placement2, Placement3)

using FeedbackEventType = FeedbackEventData::FeedbackEventType;
