#pragma once
// On the main camera: a course is laid out for a view `minVisibleWidth` world units across and
// twice the camera's own orthographic size high (9 x 16, what a 9:16 screen shows). That designed
// area always fits on screen, inside the safe area: on a narrower phone (9:19.5, 9:22) the view
// grows taller until the width fits instead of cutting the walls, the gates and the cup's board
// off at the sides; under a notch or a rounded corner it grows until the area clears them; in
// landscape the course plays in a centred portrait column (ScreenSafeArea::Column). It fits when
// the scene starts and again whenever the screen's size or safe area changes (a resized window, a
// phone turned round); the screen-exit trigger follows the new size.
#include "engine/core/Component.h"
#include "engine/core/References.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Camera;
}

class CameraWidthFit : public engine::Component {
    GF_TYPE(CameraWidthFit, engine::Component)
public:
    static void DeclareFields(engine::Fields<CameraWidthFit>& f) { f("minVisibleWidth", &CameraWidthFit::minVisibleWidth); }

    float minVisibleWidth = 9.0f;

    void Awake() override;
    void Update() override;

private:
    void Fit();
    // The orthographic size that fits the designed area on a screen of `screen` pixels whose usable
    // part is `column` (x, y, width, height), centred on the screen's centre as the view is.
    float FittedSize(glm::vec2 screen, glm::vec4 column) const;

    engine::Ref<engine::Camera> camera_;
    float designedSize_ = 0.0f;  // the camera's own size, as the scene sets it: the course's half height
    glm::vec2 fittedScreen_{0.0f};
    glm::vec4 fittedColumn_{0.0f};
};
