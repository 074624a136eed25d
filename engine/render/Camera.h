#pragma once
// The orthographic view of the 2D world. The view looks along +z from the camera's position;
// it is `orthographicSize` world units from its centre to its top edge.
//
// Screen points are pixels with the origin at the bottom-left corner; viewport points run from
// (0, 0) bottom-left to (1, 1) top-right. The z of a screen or viewport point is the distance in
// front of the camera, in world units.
#include "engine/core/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

class Camera : public Component {
    GF_TYPE(Camera, Component)
public:
    static void DeclareFields(Fields<Camera>& f) {
        f("orthographicSize", &Camera::orthographicSize)("backgroundColor", &Camera::backgroundColor)
         ("backgroundColorBottom", &Camera::backgroundColorBottom)("depth", &Camera::depth)
         ("nearClipPlane", &Camera::nearClipPlane)("farClipPlane", &Camera::farClipPlane);
    }

    static constexpr const char* kMainCameraTag = "MainCamera";

    // Half the visible height, in world units.
    float orthographicSize = 5.0f;
    // The background is a vertical gradient from the top colour to the bottom colour.
    glm::vec4 backgroundColor{0.16f, 0.20f, 0.36f, 1.0f};
    glm::vec4 backgroundColorBottom{0.36f, 0.22f, 0.42f, 1.0f};
    // Cameras with a lower depth draw first.
    float depth = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The enabled camera tagged "MainCamera", or else the first enabled camera that draws to the
    // screen; nullptr when there is none.
    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();

    // Pixel size of what this camera draws into: its target texture, or the screen.
    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the view.
    float Aspect() const;

    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

    // World to clip space; the 2D world is drawn in sorting order, not by depth. Whatever lies
    // within farClipPlane of the camera along its view axis, in front or behind, is drawn.
    glm::mat4 ViewProjection() const;
    // World units covered by one pixel.
    float WorldUnitsPerPixel() const;

    // Drawing into a texture instead of the screen (nullptr: the screen).
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 HalfExtent() const;

    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
