// The UI drawn by the renderer on a real GL ES context (SDL's offscreen driver): a canvas over the
// world in screen pixels, shapes where their rectangles say with rounded corners, group alpha,
// masks, text from the atlas, and the whole canvas in one draw call.
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

#include <gmock/gmock.h>
#include <stb_image.h>

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};
void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }
MATCHER_P2(NearColor, expected, tolerance, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance && std::abs(arg.b - expected.b) <= tolerance;
}

class UIRenderTest : public ui_testing::UIFixture {
protected:
    static void SetUpTestSuite() { platform = Platform::Create({.headless = true}).release(); }
    static void TearDownTestSuite() {
        delete platform;
        platform = nullptr;
    }
    void SetUp() override {
        if (!platform->HasGraphics()) GTEST_SKIP() << "no GL ES 3.0 context: " << platform->GraphicsDescription();
        UIFixture::SetUp();
        render = &Rt().AddSystem<RenderSystem>();
        ASSERT_TRUE(render->CanDraw());
    }

    // Draws the frame (no camera: black behind the UI) and reads the window back, bottom row first.
    void Draw() {
        const std::filesystem::path file = folder.Path() / "ui.png";
        ASSERT_TRUE(render->SaveScreenshotNow(file));
        int channels = 0;
        stbi_uc* image = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
        ASSERT_NE(image, nullptr);
        pixels.assign(image, image + static_cast<size_t>(width) * height * 3);
        stbi_image_free(image);
    }
    // A canvas point (units from the middle) to the colour drawn there.
    Rgb At(glm::vec2 canvasPoint) const {
        const glm::vec2 p = Screen(canvasPoint);
        const int x = static_cast<int>(p.x), row = height - 1 - static_cast<int>(p.y);  // the PNG is top row first
        const uint8_t* c = &pixels[(static_cast<size_t>(row) * width + x) * 3];
        return {c[0], c[1], c[2]};
    }

    static Platform* platform;
    RenderSystem* render = nullptr;
    testing_support::TempFolder folder;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

Platform* UIRenderTest::platform = nullptr;

TEST_F(UIRenderTest, ShapesLandOnTheirRectanglesWithTheirLooks) {
    Image* panel = Box("Panel", {-200, 300}, {400, 400});
    panel->shape = ImageShape::RoundedRect;
    panel->cornerRadius = 100;
    panel->color = {1, 0, 0, 1};
    Image* dot = Box("Dot", {250, 300}, {200, 200});
    dot->shape = ImageShape::Circle;
    dot->color = {0, 1, 0, 1};
    Image* faded = Box("Faded", {0, -300}, {300, 300});
    faded->color = {1, 1, 1, 1};
    faded->GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* bar = Box("Bar", {0, -700}, {800, 100});
    bar->color = {0, 0, 1, 1};
    bar->imageType = ImageType::Filled;
    bar->fillAmount = 0.25f;
    Frames(1);
    Draw();

    const struct {
        const char* what;
        glm::vec2 at;
        Rgb expected;
    } cases[] = {
        {"panel centre", {-200, 300}, {255, 0, 0}},
        {"panel's straight edge", {-390, 300}, {255, 0, 0}},
        {"panel's cut corner", {-390, 490}, {0, 0, 0}},
        {"beside the panel", {-420, 300}, {0, 0, 0}},
        {"circle centre", {250, 300}, {0, 255, 0}},
        {"outside the circle, inside its square", {340, 390}, {0, 0, 0}},
        {"half-transparent white over black", {0, -300}, {128, 128, 128}},
        {"the bar's filled quarter", {-350, -700}, {0, 0, 255}},
        {"the bar's empty rest", {0, -700}, {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_THAT(At(c.at), NearColor(c.expected, 10)) << c.what;
}

TEST_F(UIRenderTest, AMaskClipsWhatLiesBelowIt) {
    GameObject* window = Element("Window", {0, 0}, {200, 200});
    window->AddComponent<Mask>()->showMaskGraphic = false;
    window->AddComponent<Image>()->color = {1, 1, 1, 1};
    Box("Content", {0, 0}, {800, 800}, window)->color = {1, 1, 0, 1};
    Frames(1);
    Draw();
    EXPECT_THAT(At({0, 0}), NearColor(Rgb{255, 255, 0}, 10)) << "inside: the content, not the hidden mask graphic";
    EXPECT_THAT(At({300, 0}), NearColor(Rgb{0, 0, 0}, 10)) << "outside: clipped";
}

TEST_F(UIRenderTest, TextIsDrawnInsideItsRectangleOnly) {
    GameObject* object = Element("Title", {0, 0}, {800, 300});
    auto* title = object->AddComponent<Text>();
    title->SetText("HELLO");
    title->font = FontStyle::Display;
    title->fontSize = 200;
    title->color = {1, 1, 1, 1};
    Frames(1);
    Draw();
    int inside = 0, outside = 0;
    for (int y = -400; y <= 400; y += 8)
        for (int x = -520; x <= 520; x += 8) {
            const bool lit = At({static_cast<float>(x), static_cast<float>(y)}).r > 128;
            (std::abs(x) <= 400 && std::abs(y) <= 150 ? inside : outside) += lit;
        }
    EXPECT_GT(inside, 100) << "the letters have ink";
    EXPECT_EQ(outside, 0);
}

TEST_F(UIRenderTest, ACanvasOfShapesAndTextIsOneDrawCall) {
    for (int i = 0; i < 20; ++i) {
        Image* box = Box("Box", {-400.0f + 40.0f * static_cast<float>(i), 0}, {30, 30});
        box->shape = i % 2 ? ImageShape::Circle : ImageShape::RoundedRect;
        box->shadowColor = {0, 0, 0, 0.3f};
        auto* label = Element("Label", {0, 100.0f * static_cast<float>(i % 5)}, {400, 80})->AddComponent<Text>();
        label->SetText("Level " + std::to_string(i));
        label->font = i % 2 ? FontStyle::Display : FontStyle::Body;
        label->effect = TextEffect::Outline;
    }
    Frames(1);
    Draw();
    EXPECT_EQ(render->LastFrameStats().overlayDrawCalls, 1);
}

}  // namespace
