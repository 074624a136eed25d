#pragma once
// The last ball in play was lost: the level's fail stinger.
#include "game/audio/Audio.h"
#include "game/events/GameplayEvents.h"

class LevelFailedAudio final : public Audio {
    GF_TYPE(LevelFailedAudio, Audio)
protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnLevelFailed(const LevelFailed&);
};
