/*
 * Watches level progress and plays a random clip on an exact match only: with 10 required, totals
 * of 9 and 11 stay silent.
 */
#include "game/audio/LevelCompletedAudio.h"

void LevelCompletedAudio::Subscribe() { Ostra::Event<LevelProgressAdded>::AddListener({this, &LevelCompletedAudio::OnLevelProgressAdded}); }

void LevelCompletedAudio::Unsubscribe() { Ostra::Event<LevelProgressAdded>::RemoveListener({this, &LevelCompletedAudio::OnLevelProgressAdded}); }

void LevelCompletedAudio::OnLevelProgressAdded(const LevelProgressAdded& e) {
    if (e.TotalProgress == e.RequiredProgress) Play(-1);
}
