#pragma once
// Ball-drop gameplay: what the cup, the gates and the screen-exit trigger report.
#include "game/events/Event.h"

class BallLeftScreen final : public Ostra::Event<BallLeftScreen> {
    GF_EVENT(BallLeftScreen)
};

class LevelWin final : public Ostra::Event<LevelWin> {
    GF_EVENT(LevelWin)
};

class LevelFailed final : public Ostra::Event<LevelFailed> {
    GF_EVENT(LevelFailed)
};
