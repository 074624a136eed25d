#include "game/gameplay/CameraWidthFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenSafeArea.h"

#include <algorithm>
#include <cmath>

void CameraWidthFit::Awake() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera || !std::isfinite(minVisibleWidth) || minVisibleWidth < 0) {
        engine::Log::Warning("[CameraWidthFit] {}: needs a Camera beside it and a minVisibleWidth of 0 or more; the view is left as it is",
                             GetGameObject().Path());
        return;
    }
    camera_ = camera;
    designedSize_ = camera->orthographicSize;
    Fit();
}

void CameraWidthFit::Update() {
    if (camera_) Fit();
}

float CameraWidthFit::FittedSize(glm::vec2 screen, glm::vec4 column) const {
    if (screen.x <= 0 || screen.y <= 0) return designedSize_;
    // From the screen's centre to the nearer edge of the column, each way, in pixels.
    const glm::vec2 centre = screen * 0.5f;
    glm::vec2 half{std::min(centre.x - column.x, column.x + column.z - centre.x),
                   std::min(centre.y - column.y, column.y + column.w - centre.y)};
    // A safe area that leaves out the screen's centre cannot hold a centred view: the whole screen.
    if (half.x <= 0 || half.y <= 0) half = centre;
    // A pixel is 2 * size / screen.y world units: the half width and half height must fit in `half`.
    const float forWidth = minVisibleWidth * 0.5f * screen.y / (2.0f * half.x);
    const float forHeight = designedSize_ * screen.y / (2.0f * half.y);
    return std::max({designedSize_, forWidth, forHeight});
}

void CameraWidthFit::Fit() {
    engine::Camera* camera = camera_.Get();
    const glm::vec2 screen = engine::Screen::Size();
    // The column's shape is the designed area's, so that in landscape the course fills its height.
    const float designedAspect = designedSize_ > 0 ? minVisibleWidth / (2.0f * designedSize_) : 0.0f;
    const glm::vec4 column = engine::ScreenSafeArea::Column(designedAspect);
    if (!camera || (screen == fittedScreen_ && column == fittedColumn_)) return;
    fittedScreen_ = screen;
    fittedColumn_ = column;
    camera->orthographicSize = FittedSize(screen, column);
}
