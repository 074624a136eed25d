#pragma once
// The level number as a text placed in the scene (beside the course).
#include "engine/render/TextLabel.h"
#include "game/ui/hud/LevelIndexDisplayOf.h"

class LevelIndexDisplaySceneObject final : public LevelIndexDisplayOf<LevelIndexDisplaySceneObject, engine::TextLabel> {
    GF_TYPE(LevelIndexDisplaySceneObject, engine::Component)
};
