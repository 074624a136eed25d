#pragma once
// A real GL ES context (SDL's offscreen driver) drawing a small world onto the 540 x 960 window,
// with the screen effects of the game's shader after it and a real store behind the settings.
// The world: a flat grey background and a white box in the middle, 2 x 2 units at 96 pixels a unit.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShapeRenderer.h"
#include "game/persistence/Prefs.h"
#include "game/rendering/MobilePostprocessingRendererFeature.h"
#include "tests/support/PixelColor.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/WithGraphics.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace screen_test {

struct StoreFolder {
    testing_support::TempFolder storeFolder;
};

// The mean colour of a square of pixels.
struct Mean {
    float r = 0, g = 0, b = 0;
    float Brightness() const { return (r + g + b) / 3.0f; }
};

class ScreenTest : public StoreFolder, public testing_support::WithGraphics<testing_support::RuntimeFixture> {
protected:
    static constexpr glm::ivec2 kScreen{540, 960};
    static constexpr float kPixelsPerUnit = 96.0f;

    void SetUp() override {
        if (SkipWithoutGraphics()) GTEST_SKIP() << GraphicsMissing();
        ASSERT_EQ(platform->DrawableSize(), kScreen);
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
        engine::ShaderGlobals::Clear();
        render = &Rt().AddSystem<engine::RenderSystem>();
        ASSERT_TRUE(render->CanDraw());
    }
    void TearDown() override {
        if (render) render->SetFeature(nullptr);
        Prefs::UseStore(nullptr);
        RuntimeFixture::TearDown();
    }

    engine::Camera* MakeWorld() {
        engine::GameObject* object = ActiveScene().CreateGameObject("Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = camera->backgroundColorBottom = {0.3f, 0.3f, 0.3f, 1};
        engine::GameObject* box = ActiveScene().CreateGameObject("Box");
        auto* shape = box->AddComponent<engine::ShapeRenderer>();
        shape->shape = engine::ShapeKind::Box;
        shape->size = {2, 2};
        shape->color = {1, 1, 1, 1};
        return camera;
    }

    // The effects of the game's shader with every effect off; `configure` switches some on.
    std::shared_ptr<MobilePostprocessingRendererFeature> MakeFeature(
        const std::function<void(MobilePostprocessingSettings&)>& configure = {}) {
        auto made = std::make_shared<MobilePostprocessingRendererFeature>();
        made->postprocessMaterial = "shaders/postprocess";
        if (configure) configure(made->settings);
        made->Create();
        render->SetFeature(made);
        return made;
    }

    // Draws a frame and reads the window.
    std::vector<uint8_t> Draw() {
        Frames(1);
        render->RenderFrame();
        std::vector<uint8_t> pixels(static_cast<size_t>(kScreen.x) * kScreen.y * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kScreen.x, kScreen.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The mean of the 5 x 5 pixels around a pixel (origin bottom left).
    static Mean Around(const std::vector<uint8_t>& pixels, glm::ivec2 at) {
        Mean mean;
        for (int y = at.y - 2; y <= at.y + 2; ++y)
            for (int x = at.x - 2; x <= at.x + 2; ++x) {
                const uint8_t* p = &pixels[(static_cast<size_t>(y) * kScreen.x + x) * 4];
                mean.r += p[0] / 25.0f;
                mean.g += p[1] / 25.0f;
                mean.b += p[2] / 25.0f;
            }
        return mean;
    }
    // A world point's pixel.
    static glm::ivec2 Pixel(glm::vec2 world) {
        return glm::ivec2(kScreen / 2) + glm::ivec2(glm::round(world * kPixelsPerUnit));
    }

    engine::RenderSystem* render = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace screen_test
