#pragma once
// The progress step that completes the level (none before it, none past it).
#include "game/audio/Audio.h"
#include "game/events/LevelEvents.h"

class LevelCompletedAudio final : public Audio {
    GF_TYPE(LevelCompletedAudio, Audio)
protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnLevelProgressAdded(const LevelProgressAdded& e);
};
