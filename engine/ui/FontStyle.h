#pragma once
#include "engine/core/Enum.h"

namespace engine {

// The three faces every label chooses from: titles and numbers, running text, icons.
enum class FontStyle { Display, Body, Icon };
GF_ENUM_NAMES(FontStyle, Display, Body, Icon)

}  // namespace engine
