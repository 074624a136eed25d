// Screenshots of a headless run, taken at once or in the frame's Render phase: the PNG has the
// window's pixel size and is the right way up (GL reads rows bottom first, PNG stores them top first).
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <functional>

using namespace engine;

namespace {

class ScreenshotTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        // Not the default size, so that a picture of the wrong size cannot pass.
        platform = Platform::Create({.headless = true, .width = 320, .height = 480});
        if (!platform->HasGraphics()) GTEST_SKIP() << "no GL ES 3.0 context: " << platform->GraphicsDescription();
        render = &Rt().AddSystem<RenderSystem>();
        GameObject* object = ActiveScene().CreateGameObject("Main Camera");
        object->SetTag(Camera::kMainCameraTag);
        auto* camera = object->AddComponent<Camera>();
        camera->backgroundColor = camera->backgroundColorBottom = {0, 0, 0, 1};
        // The view is 10 units high and 6.67 wide: red up on the left, green down on the right.
        Square({-2, 3}, {1, 0, 0, 1});
        Square({2, -3}, {0, 1, 0, 1});
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        platform.reset();
    }

    void Square(glm::vec2 at, glm::vec4 color) {
        GameObject* object = ActiveScene().CreateGameObject("square");
        object->GetTransform().SetPosition({at, 0});
        auto* shape = object->AddComponent<ShapeRenderer>();
        shape->shape = ShapeKind::Box;
        shape->size = {1, 1};
        shape->color = color;
    }

    std::unique_ptr<Platform> platform;
    RenderSystem* render = nullptr;
    testing_support::TempFolder folder;
};

TEST_F(ScreenshotTest, PictureIsUprightAndTheWindowsSize) {
    const struct {
        const char* how;
        std::function<void(RenderSystem&, const std::filesystem::path&)> take;
    } cases[] = {
        {"at once", [](RenderSystem& r, const std::filesystem::path& file) { EXPECT_TRUE(r.SaveScreenshotNow(file)); }},
        {"in the next frame",
         [this](RenderSystem& r, const std::filesystem::path& file) {
             r.SaveScreenshot(file);
             EXPECT_FALSE(std::filesystem::exists(file)) << "written when the frame is drawn, not before";
             Frames(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const auto file = folder.Path() / (std::string(c.how) + ".png");
        c.take(*render, file);
        int w = 0, h = 0, channels = 0;
        stbi_uc* image = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
        ASSERT_NE(image, nullptr) << stbi_failure_reason();
        EXPECT_EQ(glm::ivec2(w, h), platform->DrawableSize());
        EXPECT_EQ(glm::ivec2(w, h), glm::ivec2(320, 480));
        // Pixel (x, y) counted from the picture's top-left corner, as PNG viewers show it.
        auto rgb = [&](int x, int y) {
            const stbi_uc* p = image + (static_cast<size_t>(y) * w + x) * 4;
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        EXPECT_EQ(rgb(64, 96), (std::array<int, 3>{255, 0, 0})) << "red near the top left";
        EXPECT_EQ(rgb(256, 384), (std::array<int, 3>{0, 255, 0})) << "green near the bottom right";
        EXPECT_EQ(rgb(64, 384), (std::array<int, 3>{0, 0, 0})) << "where red would be upside down";
        EXPECT_EQ(rgb(256, 96), (std::array<int, 3>{0, 0, 0})) << "where green would be upside down";
        stbi_image_free(image);
    }
}

}  // namespace
