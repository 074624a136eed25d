/*
 * Keeps the list of enabled cameras and converts points between screen, viewport and world space.
 * Viewport space is the hub: conversions between screen and world go through it, and HalfExtent
 * gives the world size of half the view to both the point conversions and the projection. Cameras
 * enter the shared list in OnEnable and leave it in OnDisable, and Main picks from it.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace engine {
namespace {
// Raw pointers, not owned: a camera has to leave through OnDisable before it is destroyed. The
// order is that in which cameras were enabled.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

const std::vector<Camera*>& Camera::AllCameras() { return Cameras(); }

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Cameras()) {
        // The tag wins even for a camera that draws into a texture; only the fallback requires
        // drawing to the screen.
        if (camera->GetGameObject().CompareTag(kMainCameraTag)) return camera;
        if (!first && !camera->targetTexture_) first = camera;
    }
    return first;
}

void Camera::OnEnable() {
    // A second OnEnable without OnDisable must not list the camera twice.
    if (std::find(Cameras().begin(), Cameras().end(), this) == Cameras().end()) Cameras().push_back(this);
}

void Camera::OnDisable() { std::erase(Cameras(), this); }

int Camera::PixelWidth() const { return targetTexture_ ? targetTexture_->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return targetTexture_ ? targetTexture_->Height() : Screen::Height(); }

float Camera::Aspect() const {
    // A minimised window reports no pixels; keep the conversions finite.
    const int height = PixelHeight();
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

glm::vec2 Camera::HalfExtent() const { return {orthographicSize * Aspect(), orthographicSize}; }

// Viewport 0 to 1 becomes -1 to 1 around the centre, then world units. With orthographicSize 5 and
// aspect 2, viewport (1, 0.5) gives the local offset (10, 0), which is then rotated with the
// camera.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec2 half = HalfExtent();
    const glm::vec3 local{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = GetTransform();
    const glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    const glm::vec2 half = HalfExtent();
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    // At least 1, so that a window without pixels causes no division by zero.
    const float w = static_cast<float>(std::max(PixelWidth(), 1));
    const float h = static_cast<float>(std::max(PixelHeight(), 1));
    return {screen.x / w, screen.y / h, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::mat4 Camera::ViewProjection() const {
    const Transform& t = GetTransform();
    // Position and rotation only: scaling the camera's object does not zoom the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    const glm::vec2 half = HalfExtent();
    // The depth range is measured from the camera and reaches farClipPlane to both sides, so the
    // world plane shows from a camera standing on it as well as from one pulled back along z.
    const glm::mat4 projection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -farClipPlane, farClipPlane);
    return projection * glm::inverse(cameraToWorld);
}

float Camera::WorldUnitsPerPixel() const {
    // With orthographicSize 5 and 1000 pixels of height, this is 10 / 1000 = 0.01 units.
    return 2.0f * orthographicSize / static_cast<float>(std::max(PixelHeight(), 1));
}

}  // namespace engine
