// The orthographic camera's conversions between screen pixels (origin bottom-left), viewport
// points and the world, and which camera is the main one.
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/RuntimeFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

#include <cmath>

using namespace engine;

namespace {

// Drives a Camera through the runtime fixture and checks its results against values worked out by
// hand. Each test places cameras with MakeCamera, may change the shared Screen size or give a
// camera a target texture, then compares conversions, the view-projection matrix or the choice of
// main camera. Screen is static state that outlives a test, so it is reset both before and after
// each one; otherwise the size set by one test would reach the next.
class CameraTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override { Screen::ResetToDefault(); }
    void TearDown() override {
        Screen::ResetToDefault();
        RuntimeFixture::TearDown();
    }

    // The default z of -10 puts the world plane z = 0 ten units in front of the camera, which is
    // why screen points in these tests carry z = 10. The size is half the height of the view in
    // world units.
    Camera* MakeCamera(const char* name, glm::vec3 position = {0, 0, -10}, float size = 5) {
        GameObject* object = ActiveScene().CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
};

// The tolerance is absolute and serves pixels and world units alike.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

TEST_F(CameraTest, ConversionsOfAPortraitScreen) {
    // 540 x 960 pixels, size 5: the view is 10 units high and 5.625 wide, 96 pixels a unit.
    Camera* camera = MakeCamera("cam", {2, -3, -10});
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5625f);
    EXPECT_EQ(camera->PixelWidth(), 540);
    EXPECT_EQ(camera->PixelHeight(), 960);
    EXPECT_FLOAT_EQ(camera->WorldUnitsPerPixel(), 10.0f / 960.0f);
    // A screen point's z is its distance in front of the camera, so depth 40 from z -10 gives
    // world z 30. One unit right and up of the centre is 270 + 96 = 366 and 480 + 96 = 576.
    const struct {
        const char* what;
        glm::vec3 screen, world;
    } cases[] = {
        {"centre", {270, 480, 10}, {2, -3, 0}},
        {"bottom-left corner", {0, 0, 10}, {2 - 2.8125f, -8, 0}},
        {"top-right corner", {540, 960, 10}, {2 + 2.8125f, 2, 0}},
        {"one unit right and up", {366, 576, 10}, {3, -2, 0}},
        {"depth 40 in front of the camera", {270, 480, 40}, {2, -3, 30}},
    };
    for (const auto& c : cases) {
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, c.what);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, c.what);
        // Viewport points run from 0 to 1 across the view, but z stays a distance in world units
        // and is not scaled.
        const glm::vec3 viewport{c.screen.x / 540, c.screen.y / 960, c.screen.z};
        ExpectNear(camera->WorldToViewportPoint(c.world), viewport, c.what);
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world, c.what);
    }
}

TEST_F(CameraTest, ConversionsFollowSizeScreenAndTurn) {
    Camera* camera = MakeCamera("cam", {0, 0, -10}, 2);
    // The camera already exists when the size changes, so this also shows that it reads the screen
    // at each call. Half the height is 2, and the aspect of 1 makes half the width 2 as well.
    Screen::SetSize(1000, 1000);
    ExpectNear(camera->ScreenToWorldPoint({1000, 500, 10}), {2, 0, 0}, "square screen, size 2");
    camera->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    ExpectNear(camera->ScreenToWorldPoint({1000, 500, 10}), {0, 2, 0}, "the view's right points up when turned");
    ExpectNear(camera->WorldToScreenPoint({0, 2, 0}), {1000, 500, 10}, "and back");
}

TEST_F(CameraTest, ViewProjectionShowsTheWorldPlaneFromAnyCameraDepth) {
    // 540 x 960 pixels, size 5: the view reaches 2.8125 units to each side and 5 up and down.
    struct Case {
        const char* what;
        float cameraZ;
        glm::vec3 world;
        bool drawn;
        glm::vec2 ndc;  // where it lands when drawn
    };
    // The camera looks along +z, yet the plane must be drawn with the camera at z 10, where the
    // plane lies behind it. The depth range therefore reaches both ways: z 989 is 999 units ahead
    // and inside, 1200 is 1210 ahead and outside, and -1200 is 1190 behind and outside.
    const Case cases[] = {
        {"camera on the world plane, centre", 0, {1, -2, 0}, true, {0, 0}},
        {"camera pulled back to -10, centre", -10, {1, -2, 0}, true, {0, 0}},
        {"camera pulled back to -10, top-right corner", -10, {1 + 2.8125f, 3, 0}, true, {1, 1}},
        {"camera pulled back to -10, bottom-left corner", -10, {1 - 2.8125f, -7, 0}, true, {-1, -1}},
        {"camera in front of the plane at 10", 10, {1, -2, 0}, true, {0, 0}},
        {"just inside the far plane", -10, {1, -2, 989}, true, {0, 0}},
        {"beyond the far plane", -10, {1, -2, 1200}, false, {}},
        {"beyond the far plane behind the camera", -10, {1, -2, -1200}, false, {}},
    };
    for (const Case& c : cases) {
        Camera* camera = MakeCamera(c.what, {1, -2, c.cameraZ});
        const glm::vec4 clip = camera->ViewProjection() * glm::vec4(c.world, 1.0f);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        EXPECT_EQ(std::abs(ndc.z) <= 1.0f, c.drawn) << c.what << ": depth " << ndc.z;
        if (c.drawn) {
            EXPECT_NEAR(ndc.x, c.ndc.x, 1e-4) << c.what;
            EXPECT_NEAR(ndc.y, c.ndc.y, 1e-4) << c.what;
        }
    }
}

TEST_F(CameraTest, MinimisedScreenKeepsConversionsFinite) {
    Camera* camera = MakeCamera("cam");
    // With no height to divide by, the aspect falls back to 1; a plain 0 / 0 would spread NaN into
    // the world point.
    Screen::SetSize(0, 0);
    const glm::vec3 world = camera->ScreenToWorldPoint({10, 10, 0});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
}

TEST_F(CameraTest, TargetTextureGivesThePixelSize) {
    Camera* camera = MakeCamera("preview");
    camera->SetTargetTexture(std::make_shared<RenderTexture>(200, 100));
    EXPECT_EQ(camera->PixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    // The texture's shape replaces the screen's: half the height is 5 and half the width 5 * 2 =
    // 10.
    ExpectNear(camera->ScreenToWorldPoint({200, 100, 10}), {10, 5, 0}, "top-right of the texture");
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstDrawingToTheScreen) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* preview = MakeCamera("preview");
    preview->SetTargetTexture(std::make_shared<RenderTexture>(8, 8));
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera drawing into a texture is not the view";
    Camera* first = MakeCamera("first");
    Camera* tagged = MakeCamera("tagged");
    EXPECT_EQ(Camera::Main(), first);
    tagged->GetGameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), tagged);
    // Disabling the component takes the tagged camera out despite its tag. It stays disabled
    // below, so once the other's object is inactive only the texture camera is left, and that one
    // never counts.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
