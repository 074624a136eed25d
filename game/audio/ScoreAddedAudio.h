#pragma once
// A ball landed in the cup.
#include "game/audio/Audio.h"
#include "game/events/LevelEvents.h"

class ScoreAddedAudio final : public Audio {
    GF_TYPE(ScoreAddedAudio, Audio)
protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnScoreAdded(const ScoreAdded&);
};
