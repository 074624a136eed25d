#pragma once
// Tweens of UI elements, in canvas units and 0..1 alphas; each dies with its element's object.
//   AnchoredMoveTo(rect, {0, -300}, 0.4f).SetEase(Ease::OutBack);
//   FadeTo(group, 0.0f, 0.25f);
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace tween {

Tween AnchoredMoveTo(RectTransform& rect, glm::vec2 end, float duration);
Tween SizeTo(RectTransform& rect, glm::vec2 end, float duration);
Tween FadeTo(CanvasGroup& group, float endAlpha, float duration);
Tween FadeTo(Graphic& graphic, float endAlpha, float duration);
Tween ColorTo(Graphic& graphic, glm::vec4 end, float duration);
Tween FillTo(Image& image, float endAmount, float duration);

}  // namespace tween
}  // namespace engine
