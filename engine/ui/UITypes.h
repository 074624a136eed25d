#pragma once
// Shared enumerations of the UI toolkit, and the registration of its component classes.
#include "engine/core/Enum.h"

namespace engine {

// Where content sits inside a rectangle (text in its label, children in a layout group).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
GF_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
              LowerRight)

// The three faces every label chooses from: titles and numbers, running text, icons.
enum class FontStyle { Display, Body, Icon };
GF_ENUM_NAMES(FontStyle, Display, Body, Icon)

// Registers Canvas, CanvasScaler, RectTransform, CanvasGroup, Image, Text, Icon, Button, Toggle,
// Slider, Mask and LayoutGroup for loading by name.
void RegisterUITypes();

}  // namespace engine
