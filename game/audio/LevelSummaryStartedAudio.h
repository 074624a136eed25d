#pragma once
// The summary of a won level came in.
#include "game/audio/Audio.h"
#include "game/events/LevelEvents.h"

class LevelSummaryStartedAudio final : public Audio {
    GF_TYPE(LevelSummaryStartedAudio, Audio)
protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnLevelSummaryStarted(const LevelSummaryStarted&);
};
