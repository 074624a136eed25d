#pragma once

namespace engine {

// Registers the UI toolkit's classes for loading by name: Canvas, CanvasScaler, RectTransform,
// CanvasGroup, Image, Text, Icon, ShapePicture, Button, Toggle, Slider, Mask, LayoutGroup and the
// IconMap asset (and the core's Theme, which the controls' files name their looks in).
void RegisterUITypes();

}  // namespace engine
