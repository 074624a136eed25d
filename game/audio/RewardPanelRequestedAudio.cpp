/*
 * Plays a random clip when the reward panel is requested, without waiting for the panel or reading
 * the event's contents.
 */
#include "game/audio/RewardPanelRequestedAudio.h"

void RewardPanelRequestedAudio::Subscribe() { Ostra::Event<RewardPanelRequested>::AddListener({this, &RewardPanelRequestedAudio::OnRewardPanelRequested}); }

void RewardPanelRequestedAudio::Unsubscribe() { Ostra::Event<RewardPanelRequested>::RemoveListener({this, &RewardPanelRequestedAudio::OnRewardPanelRequested}); }

void RewardPanelRequestedAudio::OnRewardPanelRequested(const RewardPanelRequested&) {
    Play(-1);
}
