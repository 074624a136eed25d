/*
 * Answers the summary event with a random clip; the listener removed must be the same object and
 * method pair that was added.
 */
#include "game/audio/LevelSummaryStartedAudio.h"

void LevelSummaryStartedAudio::Subscribe() { Ostra::Event<LevelSummaryStarted>::AddListener({this, &LevelSummaryStartedAudio::OnLevelSummaryStarted}); }

void LevelSummaryStartedAudio::Unsubscribe() { Ostra::Event<LevelSummaryStarted>::RemoveListener({this, &LevelSummaryStartedAudio::OnLevelSummaryStarted}); }

void LevelSummaryStartedAudio::OnLevelSummaryStarted(const LevelSummaryStarted&) {
    Play(-1);
}
