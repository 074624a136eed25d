#pragma once
// A shared tuning value: a text (addresses, links).
#include "game/util/Variable.h"

#include <string>

class StringVariable final : public Variable<StringVariable, std::string> {
    GF_TYPE(StringVariable, engine::DataAsset)
};
