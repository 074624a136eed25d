#pragma once
// A shared tuning value: a 2D vector.
#include "game/util/Variable.h"

#include <glm/vec2.hpp>

class Vector2Variable final : public Variable<Vector2Variable, glm::vec2> {
    GF_TYPE(Vector2Variable, engine::DataAsset)
};
