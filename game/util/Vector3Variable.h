#pragma once
// A shared tuning value: a 3D vector.
#include "game/util/Variable.h"

#include <glm/vec3.hpp>

class Vector3Variable final : public Variable<Vector3Variable, glm::vec3> {
    GF_TYPE(Vector3Variable, engine::DataAsset)
};
