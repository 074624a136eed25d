// The renderer on a real GL ES context (SDL's offscreen driver, Mesa): a small scene drawn into a
// texture and onto the offscreen window, checked pixel by pixel, and the screenshot PNG.
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleTrail.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "tests/support/PixelColor.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/WithGraphics.h"

#include <gmock/gmock.h>
#include <stb_image.h>

#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {

using testing_support::NearColor;
using testing_support::Rgb;

class RenderPixelTest : public testing_support::WithGraphics<testing_support::RuntimeFixture> {
protected:
    void SetUp() override {
        if (SkipWithoutGraphics()) GTEST_SKIP() << GraphicsMissing();
        render = &Rt().AddSystem<RenderSystem>();
        ASSERT_TRUE(render->CanDraw());
    }

    // A 200 x 200 picture of the world from -5 to 5 on both axes: 20 pixels a unit.
    Camera* MakeCamera() {
        GameObject* object = ActiveScene().CreateGameObject("Camera");
        object->SetTag(Camera::kMainCameraTag);
        auto* camera = object->AddComponent<Camera>();
        camera->backgroundColor = camera->backgroundColorBottom = {0, 0, 0, 1};
        camera->SetTargetTexture(std::make_shared<RenderTexture>(200, 200));
        return camera;
    }

    ShapeRenderer* MakeShape(const char* name, ShapeKind kind, glm::vec2 position, glm::vec4 color, int order = 0) {
        GameObject* object = ActiveScene().CreateGameObject(name);
        object->GetTransform().SetPosition({position, 0});
        auto* shape = object->AddComponent<ShapeRenderer>();
        shape->shape = kind;
        shape->color = color;
        shape->sortingOrder = order;
        return shape;
    }

    // World point to the pixel of the 200 x 200 capture.
    Rgb At(const std::vector<uint8_t>& pixels, glm::vec2 world) const {
        const int x = static_cast<int>((world.x + 5.0f) * 20.0f), y = static_cast<int>((world.y + 5.0f) * 20.0f);
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * 200 + x) * 4];
        return {p[0], p[1], p[2]};
    }

    RenderSystem* render = nullptr;
};

TEST_F(RenderPixelTest, ShapesLandWhereTheCameraSaysWithTheirColours) {
    Camera* camera = MakeCamera();
    MakeShape("circle", ShapeKind::Circle, {-2.5f, 2.5f}, {1, 0, 0, 1})->radius = 1.0f;
    MakeShape("box", ShapeKind::Box, {2.5f, 2.5f}, {0, 1, 0, 1})->size = {2.0f, 1.0f};
    ShapeRenderer* rounded = MakeShape("rounded", ShapeKind::RoundedBox, {-2.5f, -2.5f}, {0, 0, 1, 1});
    rounded->size = {3.0f, 3.0f};
    rounded->cornerRadius = 1.0f;
    ShapeRenderer* triangle = MakeShape("triangle", ShapeKind::Polygon, {2.5f, -2.5f}, {1, 1, 0, 1});
    triangle->points = {{-1, -1}, {1, -1}, {0, 1}};
    ShapeRenderer* line = MakeShape("line", ShapeKind::Line, {0, 0}, {1, 0, 1, 1});
    line->points = {{-1, -4.5f}, {1, -4.5f}};
    line->lineWidth = 0.4f;
    Frames(1);
    render->Render(*camera);
    const std::vector<uint8_t> pixels = camera->TargetTexture()->ReadPixels();

    const struct {
        const char* what;
        glm::vec2 world;
        Rgb expected;
    } cases[] = {
        {"circle centre", {-2.5f, 2.5f}, {255, 0, 0}},
        {"just inside the circle", {-2.5f + 0.85f, 2.5f}, {255, 0, 0}},
        {"outside the circle, inside its quad", {-2.5f + 0.8f, 2.5f + 0.8f}, {0, 0, 0}},
        {"box", {2.5f + 0.9f, 2.5f + 0.4f}, {0, 255, 0}},
        {"above the box", {2.5f, 2.5f + 0.6f}, {0, 0, 0}},
        {"rounded box centre", {-2.5f, -2.5f}, {0, 0, 255}},
        {"rounded box's cut corner", {-2.5f + 1.45f, -2.5f + 1.45f}, {0, 0, 0}},
        {"rounded box's straight side", {-2.5f + 1.4f, -2.5f}, {0, 0, 255}},
        {"triangle", {2.5f, -2.5f}, {255, 255, 0}},
        {"beside the triangle's tip", {2.5f + 0.6f, -2.5f + 0.6f}, {0, 0, 0}},
        {"line", {0.5f, -4.5f}, {255, 0, 255}},
        {"line's round end", {1.1f, -4.5f}, {255, 0, 255}},
        {"empty middle", {0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_THAT(At(pixels, c.world), NearColor(c.expected, 8)) << c.what;
}

TEST_F(RenderPixelTest, HigherSortingOrderDrawsOnTopAndInactiveObjectsAreNotDrawn) {
    Camera* camera = MakeCamera();
    MakeShape("front", ShapeKind::Box, {0, 0}, {0, 0, 1, 1}, 5)->size = {2, 2};
    MakeShape("back", ShapeKind::Box, {0, 0}, {1, 0, 0, 1}, 1)->size = {4, 4};
    ShapeRenderer* hidden = MakeShape("hidden", ShapeKind::Circle, {3, 3}, {0, 1, 0, 1});
    hidden->GetGameObject().SetActive(false);
    ShapeRenderer* half = MakeShape("half", ShapeKind::Box, {-3.5f, 3.5f}, {1, 1, 1, 0.5f});
    Frames(1);
    render->Render(*camera);
    const auto pixels = camera->TargetTexture()->ReadPixels();
    EXPECT_THAT(At(pixels, {0, 0}), NearColor(Rgb{0, 0, 255}, 2));
    EXPECT_THAT(At(pixels, {1.5f, 1.5f}), NearColor(Rgb{255, 0, 0}, 2));
    EXPECT_THAT(At(pixels, {3, 3}), NearColor(Rgb{0, 0, 0}, 2));
    EXPECT_THAT(At(pixels, {-3.5f, 3.5f}), NearColor(Rgb{128, 128, 128}, 3)) << "half-transparent white over black";
    (void)half;
}

TEST_F(RenderPixelTest, BackgroundIsAVerticalGradientFromBottomToTopColour) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = {0, 0, 1, 1};
    camera->backgroundColorBottom = {1, 0, 0, 1};
    Frames(1);
    render->Render(*camera);
    const auto pixels = camera->TargetTexture()->ReadPixels();
    EXPECT_THAT(At(pixels, {0, -4.99f}), NearColor(Rgb{255, 0, 0}, 4));
    EXPECT_THAT(At(pixels, {0, 4.99f}), NearColor(Rgb{0, 0, 255}, 4));
    EXPECT_THAT(At(pixels, {0, 0}), NearColor(Rgb{128, 0, 128}, 4));
}

TEST_F(RenderPixelTest, TextLabelDrawsItsGlyphsAroundItsObject) {
    Camera* camera = MakeCamera();
    GameObject* object = ActiveScene().CreateGameObject("label");
    auto* label = object->AddComponent<TextLabel>();
    label->SetText("X 2");
    label->fontSize = 3.0f;
    label->color = {1, 1, 1, 1};
    Frames(1);
    render->Render(*camera);
    auto pixels = camera->TargetTexture()->ReadPixels();
    // Count lit pixels left and right of the centre, above and below it, and far away.
    auto lit = [&](glm::vec2 min, glm::vec2 max) {
        int count = 0;
        for (float x = min.x; x < max.x; x += 0.05f)
            for (float y = min.y; y < max.y; y += 0.05f) count += At(pixels, {x, y}).r > 128;
        return count;
    };
    EXPECT_GT(lit({-3, -1.2f}, {0, 1.2f}), 100) << "the X";
    EXPECT_GT(lit({0, -1.2f}, {3, 1.2f}), 100) << "the 2";
    EXPECT_EQ(lit({-5, 2.5f}, {5, 5}), 0) << "nothing far above";
    EXPECT_EQ(lit({-5, -5}, {5, -2.5f}), 0) << "nothing far below";

    // A character first needed after the atlas went to the GPU shows as well.
    const uint64_t atlasBefore = Font::Default()->AtlasVersion();
    label->SetText("\u20B4");  // the hryvnia sign: nothing else draws it
    render->Render(*camera);
    ASSERT_GT(Font::Default()->AtlasVersion(), atlasBefore) << "the character is new to the atlas";
    pixels = camera->TargetTexture()->ReadPixels();
    EXPECT_GT(lit({-1.5f, -1.5f}, {1.5f, 1.5f}), 100);
}

// White shapes on black, each with an edge a fraction of a pixel off the pixel grid: walking from
// inside a shape to outside, the fill must fade over one or two pixels. Zero means jagged edges,
// more means a smeared one (as a stretched wall's ends were when the edge width came from the
// shape's own units instead of the screen).
TEST_F(RenderPixelTest, EdgesFadeOverOneOrTwoPixelsAtAnyScaleAndTurn) {
    Camera* camera = MakeCamera();
    auto place = [](Component* c, glm::vec2 scale, float degrees = 0) {
        c->GetTransform().SetLocalScale({scale, 1});
        c->GetTransform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    };
    MakeShape("ball", ShapeKind::Circle, {-2.5f, 2.5f}, {1, 1, 1, 1})->radius = 1.515f;
    ShapeRenderer* wall = MakeShape("stretched wall", ShapeKind::Box, {2.513f, 0.013f}, {1, 1, 1, 1});
    wall->size = {5.0f, 0.7f};
    place(wall, {0.2f, 6.0f});
    ShapeRenderer* squashed = MakeShape("squashed ball", ShapeKind::Circle, {-2.5f, -2.487f}, {1, 1, 1, 1});
    place(squashed, {3.0f, 0.5f});
    ShapeRenderer* turned = MakeShape("turned box", ShapeKind::Box, {0.3f, 0}, {1, 1, 1, 1});
    turned->size = {1.2f, 1.2f};
    place(turned, {1, 1}, 30);
    ShapeRenderer* ramp = MakeShape("ramp", ShapeKind::Polygon, {2.5f, -2.5f}, {1, 1, 1, 1});
    ramp->points = {{-1.2f, -1.2f}, {1.2f, -1.2f}, {0, 1.2f}};
    GameObject* labelObject = ActiveScene().CreateGameObject("label");
    labelObject->GetTransform().SetPosition({-2.483f, 0, 0});
    auto* label = labelObject->AddComponent<TextLabel>();
    label->SetText("I");
    label->fontSize = 2.5f;  // 50 pixels to a line, about a gate label on a phone
    Frames(1);
    render->Render(*camera);
    ASSERT_NE(Font::Default(), nullptr);
    const auto pixels = camera->TargetTexture()->ReadPixels();

    const struct {
        const char* what;
        glm::vec2 from, to;  // world points of a straight walk in pixel steps
        int edges;           // outlines crossed on the way
    } cases[] = {
        {"ball", {-2.5f, 2.5f}, {0, 2.5f}, 1},
        {"stretched wall's end", {2.5f, 0}, {2.5f, 3.5f}, 1},
        {"stretched wall's side", {2.5f, 0}, {4.5f, 0}, 1},
        {"squashed ball's top", {-2.5f, -2.487f}, {-2.5f, -1.5f}, 1},
        {"turned box", {0.3f, 0}, {1.9f, 0}, 1},
        {"ramp's slanted side", {2.5f, -2.5f}, {4.5f, -2.5f}, 1},
        {"glyph stem", {-4.5f, 0}, {-0.5f, 0}, 2},
    };
    for (const auto& c : cases) {
        const glm::vec2 step = glm::normalize(c.to - c.from) / 20.0f;
        int fading = 0;
        for (glm::vec2 p = c.from; glm::dot(c.to - p, step) > 0; p += step) {
            const Rgb rgb = At(pixels, p);
            fading += rgb.r > 10 && rgb.r < 245;
        }
        EXPECT_GE(fading, c.edges) << c.what << ": a hard, jagged edge";
        EXPECT_LE(fading, 2 * c.edges) << c.what << ": a smeared edge";
    }
    // Sharp, and where it belongs.
    EXPECT_THAT(At(pixels, {2.5f, 2.0f}), NearColor(Rgb{255, 255, 255}, 2)) << "the wall reaches up to 2.1";
    EXPECT_THAT(At(pixels, {2.5f, 2.2f}), NearColor(Rgb{0, 0, 0}, 2)) << "and no further";
}

TEST_F(RenderPixelTest, ScreenshotOfTheOffscreenWindowIsAReadablePng) {
    GameObject* object = ActiveScene().CreateGameObject("Main Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->backgroundColor = camera->backgroundColorBottom = {0, 0, 0, 1};
    MakeShape("ball", ShapeKind::Circle, {0, 0}, {1, 0.5f, 0, 1})->radius = 1.0f;
    testing_support::TempFolder folder;
    const auto file = folder.Path() / "shots" / "frame.png";
    render->SaveScreenshot(file);
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(file));

    int w = 0, h = 0, channels = 0;
    stbi_uc* image = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(w, platform->DrawableSize().x);
    EXPECT_EQ(h, platform->DrawableSize().y);
    auto pixel = [&](int x, int y) {  // PNG rows run top down
        const stbi_uc* p = image + (static_cast<size_t>(y) * w + x) * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_THAT(pixel(w / 2, h / 2), NearColor(Rgb{255, 128, 0}, 2));
    EXPECT_THAT(pixel(5, 5), NearColor(Rgb{0, 0, 0}, 2));
    // The ball is 1 unit of 5 (half the height): its top edge is a tenth of the height above the centre.
    EXPECT_THAT(pixel(w / 2, h / 2 - h / 10 + 3), NearColor(Rgb{255, 128, 0}, 2));
    EXPECT_THAT(pixel(w / 2, h / 2 - h / 10 - 3), NearColor(Rgb{0, 0, 0}, 2));
    stbi_image_free(image);
}

// A see-through trail is one even band along its path, where overlapping discs would pile up into
// beads; a trail started again elsewhere is not joined to where it was.
TEST_F(RenderPixelTest, TrailIsOneEvenBandAlongWhereItWasDropped) {
    Camera* camera = MakeCamera();
    GameObject* object = ActiveScene().CreateGameObject("trail");
    auto* trail = object->AddComponent<ParticleTrail>();
    trail->color = trail->endColor = {0, 1, 0, 0.5f};
    trail->width = 1.0f;
    trail->spacing = 0.1f;
    trail->lifetime = 100.0f;  // no shrinking to speak of while the test looks
    trail->Play();
    Frames(1);
    object->GetTransform().SetPosition({3, 0, 0});
    Frames(1);
    trail->Stop();
    Frames(1);
    object->GetTransform().SetPosition({-3, 3, 0});
    trail->Play();
    Frames(1);
    object->GetTransform().SetPosition({-1, 3, 0});
    Frames(1);
    render->Render(*camera);
    const auto pixels = camera->TargetTexture()->ReadPixels();

    for (float x = 0.0f; x <= 3.0f; x += 0.05f) {
        EXPECT_THAT(At(pixels, {x, 0.02f}), NearColor(Rgb{0, 128, 0}, 3)) << "along the band at x " << x;
        EXPECT_THAT(At(pixels, {x, 0.4f}), NearColor(Rgb{0, 128, 0}, 3)) << "near its side at x " << x;
        EXPECT_THAT(At(pixels, {x, 0.6f}), NearColor(Rgb{0, 0, 0}, 2)) << "beside it at x " << x;
    }
    EXPECT_THAT(At(pixels, {3.4f, 0}), NearColor(Rgb{0, 128, 0}, 3)) << "the newest end is round";
    EXPECT_THAT(At(pixels, {3.4f, 0.4f}), NearColor(Rgb{0, 0, 0}, 2)) << "not square";
    EXPECT_THAT(At(pixels, {-2, 3}), NearColor(Rgb{0, 128, 0}, 3)) << "the trail started again";
    EXPECT_THAT(At(pixels, {0, 1.5f}), NearColor(Rgb{0, 0, 0}, 2)) << "no streak between the two";
}

}  // namespace
