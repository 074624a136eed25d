/*
 * Plays a random clip for each level failure event, from the base's Awake until its OnDestroy.
 */
#include "game/audio/LevelFailedAudio.h"

void LevelFailedAudio::Subscribe() { Ostra::Event<LevelFailed>::AddListener({this, &LevelFailedAudio::OnLevelFailed}); }

void LevelFailedAudio::Unsubscribe() { Ostra::Event<LevelFailed>::RemoveListener({this, &LevelFailedAudio::OnLevelFailed}); }

void LevelFailedAudio::OnLevelFailed(const LevelFailed&) {
    Play(-1);
}
