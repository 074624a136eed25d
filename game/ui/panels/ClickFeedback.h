#pragma once
// The sound and vibration of a pressed button or switch, from the scene's feedback table (nothing
// in a scene without a feedback manager).
#include "game/ui/effects/FeedbackEventManager.h"

inline void PlayClickFeedback() { FeedbackEventManager::Play(FeedbackEventData::FeedbackEventType::UiButtonClicked); }
