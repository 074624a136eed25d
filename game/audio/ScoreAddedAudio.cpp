/*
 * Plays a random clip for each score event, whatever the amount, so quick scores can overlap.
 */
#include "game/audio/ScoreAddedAudio.h"

void ScoreAddedAudio::Subscribe() { Ostra::Event<ScoreAdded>::AddListener({this, &ScoreAddedAudio::OnScoreAdded}); }

void ScoreAddedAudio::Unsubscribe() { Ostra::Event<ScoreAdded>::RemoveListener({this, &ScoreAddedAudio::OnScoreAdded}); }

void ScoreAddedAudio::OnScoreAdded(const ScoreAdded&) {
    Play(-1);
}
