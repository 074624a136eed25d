#pragma once
// Easing curves: map the linear progress of a tween (0 at its start, 1 at its end) to the eased
// progress. The standard curves, plus any designer curve given as a function.
#include <functional>

namespace engine::tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The customary overshoot of the back curves: about 10 % past the end value.
inline constexpr float kDefaultOvershoot = 1.70158f;
// The ease of a tween that sets none: what "the default easing" means for our game.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A designer curve: progress 0…1 in, eased progress out (0 at 0 and 1 at 1 by convention).
using EaseCurve = std::function<float(float)>;

// Eased progress at linear progress t (0…1). `overshoot` is used by the back curves only.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine::tween
