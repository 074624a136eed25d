#pragma once
// The click's sound and vibration for moments that are not a press: the policy screen coming up,
// the way back out of the settings (the back key too). Every button and switch the player
// presses plays the click by itself, through the scene's FeedbackEventManager; a press that also
// leads to one of these moments is heard once.
#include "game/ui/effects/FeedbackEventManager.h"

inline void PlayClickFeedback() { FeedbackEventManager::Play(FeedbackEventData::FeedbackEventType::UiButtonClicked); }
