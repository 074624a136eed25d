#pragma once
// On the main camera: a course is laid out for a view `minVisibleWidth` world units across (what a
// 9:16 screen shows). On a narrower phone screen (9:19.5, 9:21) the view grows taller until that
// width fits, instead of cutting the gates and the cup's counter off at the sides; on 9:16 and
// wider screens the camera's own size stays. Fitted once, when the scene starts: the screen-exit
// trigger and the view's steps are measured from this size for the rest of the run.
#include "engine/core/Component.h"

class CameraWidthFit : public engine::Component {
    GF_TYPE(CameraWidthFit, engine::Component)
public:
    static void DeclareFields(engine::Fields<CameraWidthFit>& f) { f("minVisibleWidth", &CameraWidthFit::minVisibleWidth); }

    float minVisibleWidth = 9.0f;

    void Awake() override;
};
