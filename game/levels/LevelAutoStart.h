#pragma once
// Starts the saved level as soon as the game is up, as the home screen's play button does:
// one LevelStartRequested with the saved level index, before the first frame. It stands in for the
// home screen in a scene that has none; a scene with a home screen leaves it out.
#include "engine/core/Component.h"

class LevelAutoStart : public engine::Component {
    GF_TYPE(LevelAutoStart, engine::Component)
public:
    void Start() override;
};
