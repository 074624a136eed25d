/*
 * Sound for the reward panel's request; clip choice, pitch, volume and muting all come from the
 * Audio base.
 */
#pragma once
// The reward screen was asked for.
#include "game/audio/Audio.h"
#include "game/events/PanelEvents.h"

class RewardPanelRequestedAudio final : public Audio {
    GF_TYPE(RewardPanelRequestedAudio, Audio)
protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnRewardPanelRequested(const RewardPanelRequested&);
};
