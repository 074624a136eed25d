/*
 * Raises the camera's orthographic size once, on waking, when the wanted width would not fit.
 */
#include "game/gameplay/CameraWidthFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

void CameraWidthFit::Awake() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    // The finite test also catches NaN, which the comparison with 0 would let through.
    if (!camera || !std::isfinite(minVisibleWidth) || minVisibleWidth < 0) {
        engine::Log::Warning("[CameraWidthFit] {}: needs a Camera beside it and a minVisibleWidth of 0 or more; the view is left as it is",
                             GetGameObject().Path());
        return;
    }
    // Visible width is 2 * size * aspect. For 9 units at 9:21 the size must be 10.5; at 9:16 it is
    // 8.
    camera->orthographicSize = std::max(camera->orthographicSize, minVisibleWidth / (2.0f * camera->Aspect()));
}
