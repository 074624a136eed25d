// The UI drawn by the renderer on a real GL ES context (SDL's offscreen driver): a canvas over the
// world in screen pixels, shapes where their rectangles say with rounded corners, group alpha,
// masks, text from the atlas, pictures of a template's shapes, and the whole canvas in one draw call.
#include "engine/platform/Platform.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShapePicture.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/PixelColor.h"
#include "tests/support/WithGraphics.h"

#include <gmock/gmock.h>
#include <stb_image.h>

using namespace engine;

namespace {

using testing_support::NearColor;
using testing_support::Rgb;

class UIRenderTest : public testing_support::WithGraphics<ui_testing::UIFixture> {
protected:
    void SetUp() override {
        if (SkipWithoutGraphics()) GTEST_SKIP() << GraphicsMissing();
        UIFixture::SetUp();
        render = &Rt().AddSystem<RenderSystem>();
        ASSERT_TRUE(render->CanDraw());
    }

    // Draws the frame (no camera: black behind the UI) and reads the window back, bottom row first.
    void Draw() {
        const std::filesystem::path file = folder.Path() / "ui.png";
        ASSERT_TRUE(render->SaveScreenshotNow(file));
        int channels = 0;
        // The 3 asks for RGB whatever the PNG holds, so a pixel is three bytes in Draw and At
        // alike; `channels` only receives the file's own count.
        stbi_uc* image = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
        ASSERT_NE(image, nullptr);
        // Copied so that the decoder's buffer can be freed here. The rows stay in the file's
        // order, top one first, and At turns them round.
        pixels.assign(image, image + static_cast<size_t>(width) * height * 3);
        stbi_image_free(image);
    }
    // A canvas point (units from the middle) to the colour drawn there.
    Rgb At(glm::vec2 canvasPoint) const {
        const glm::vec2 p = Screen(canvasPoint);
        // Screen counts y upwards, so with a height of 100 a y of 0 reads row 99 and a y of 99
        // reads row 0. There is no bounds check: the point must lie inside the window, and Draw
        // must have filled `pixels` before.
        const int x = static_cast<int>(p.x), row = height - 1 - static_cast<int>(p.y);  // the PNG is top row first
        const uint8_t* c = &pixels[(static_cast<size_t>(row) * width + x) * 3];
        return {c[0], c[1], c[2]};
    }

    RenderSystem* render = nullptr;
    testing_support::TempFolder folder;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(UIRenderTest, ShapesLandOnTheirRectanglesWithTheirLooks) {
    Image* panel = Box("Panel", {-200, 300}, {400, 400});
    panel->shape = ImageShape::RoundedRect;
    // The panel spans x -400 to 0 and y 100 to 500, so its top left corner is rounded about (-300,
    // 400). The sample at (-390, 490) lies about 127 units from there, beyond the radius of 100,
    // and has to be black.
    panel->cornerRadius = 100;
    panel->color = {1, 0, 0, 1};
    Image* dot = Box("Dot", {250, 300}, {200, 200});
    // The same distance decides here: (340, 390) is 90 units right and 90 up from the centre,
    // about 127 away, so it is inside the square but outside the circle of radius 100.
    dot->shape = ImageShape::Circle;
    dot->color = {0, 1, 0, 1};
    Image* faded = Box("Faded", {0, -300}, {300, 300});
    faded->color = {1, 1, 1, 1};
    // White at half alpha over the black background gives 255 * 0.5, about 128 in each channel.
    faded->GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* bar = Box("Bar", {0, -700}, {800, 100});
    bar->color = {0, 0, 1, 1};
    bar->imageType = ImageType::Filled;
    // The bar spans x -400 to 400, so a quarter of it is the 200 units up to -200: the sample at
    // -350 is filled and the one at 0 is not.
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
    // The content reaches 400 units from the middle and the window only 100. The sample at (300,
    // 0) is covered by the content, so black there can come only from the clipping.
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
    // The grid goes well past the rectangle, 120 units to each side and 250 above and below, so
    // that letters running over would be caught.
    for (int y = -400; y <= 400; y += 8)
        for (int x = -520; x <= 520; x += 8) {
            // White on black needs only one channel to tell ink from background. The bool adds 0
            // or 1 to the count chosen by the rectangle's half sizes, 400 and 150; a sample right
            // on the edge counts as inside.
            const bool lit = At({static_cast<float>(x), static_cast<float>(y)}).r > 128;
            (std::abs(x) <= 400 && std::abs(y) <= 150 ? inside : outside) += lit;
        }
    EXPECT_GT(inside, 100) << "the letters have ink";
    EXPECT_EQ(outside, 0);
}

// A white title with a red outline or shadow: the red shows round or below the letters only when asked for.
TEST_F(UIRenderTest, OutlinesAndShadowsAreDrawnUnderTheLetters) {
    const struct {
        const char* what;
        TextEffect effect;
        bool red;
    } cases[] = {{"no effect", TextEffect::None, false}, {"outline", TextEffect::Outline, true}, {"shadow", TextEffect::Shadow, true}};
    GameObject* object = Element("Title", {0, 0}, {900, 400});
    auto* title = object->AddComponent<Text>();
    title->SetText("OK");
    title->font = FontStyle::Display;
    title->fontSize = 300;
    title->color = {1, 1, 1, 1};
    // The effect colour stays red in the "no effect" case too, so an effect drawn without being
    // asked for would show up in the red count.
    title->effectColor = {1, 0, 0, 1};
    for (const auto& c : cases) {
        title->effect = c.effect;
        // The outline gets 12 units both ways, while the shadow falls 30 units straight down, as
        // canvas y points up.
        title->effectDistance = c.effect == TextEffect::Outline ? glm::vec2(12, 12) : glm::vec2(0, -30);
        Frames(1);
        Draw();
        // Pixels blended between red and white, with green from 60 to 200, count as neither, so
        // soft letter edges do not blur the result.
        int red = 0, white = 0;
        for (int y = -200; y <= 200; y += 2)
            for (int x = -450; x <= 450; x += 2) {
                const Rgb p = At({static_cast<float>(x), static_cast<float>(y)});
                red += p.r > 200 && p.g < 60;
                white += p.r > 200 && p.g > 200;
            }
        EXPECT_GT(white, 200) << c.what;
        // Comparing the two bools checks both directions: more than 50 red samples with an effect,
        // and 50 at most without one.
        EXPECT_EQ(red > 50, c.red) << c.what << ": " << red << " red samples";
    }
}

// Pictures from the assets: a stretched one, and one sliced in nine whose red border keeps its
// width while its blue middle stretches.
TEST_F(UIRenderTest, SpritesStretchOrKeepTheirBorders) {
    // The runtime is restarted on this folder below, so the shaders have to be copied in beside
    // the pictures made here.
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::create_directories(assets / "shaders");
    for (const char* shader : {"world.vert", "world.frag"})
        std::filesystem::copy_file(std::filesystem::path(GF_TEST_ASSETS) / "shaders" / shader, assets / "shaders" / shader);
    // Two RGBA pixels, red then green. Drawn 400 units wide, each covers 200 with its centre 100
    // from the middle; the samples at -150 and 150 lie outside those centres, away from any blend
    // between the two.
    ASSERT_TRUE(PngFile::WriteBottomUp(assets / "sprites/halves.png", 2, 1, {255, 0, 0, 255, 0, 255, 0, 255}));
    std::vector<uint8_t> framed;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // A ring three pixels wide round a blue middle of three by three, where x and y are
            // both 3 to 5. The ring's width must match the `border` set on the image below.
            const bool border = x < 3 || y < 3 || x > 5 || y > 5;
            framed.insert(framed.end(), {static_cast<uint8_t>(border ? 255 : 0), 0, static_cast<uint8_t>(border ? 0 : 255), 255});
        }
    ASSERT_TRUE(PngFile::WriteBottomUp(assets / "sprites/framed.png", 9, 9, framed));
    // The canvas and render system that SetUp made belong to the runtime before the restart, so
    // both are made again and `render` is pointed at the new system before Draw uses it.
    RestartWithAssets(assets);
    BuildUI();
    render = &Rt().AddSystem<RenderSystem>();
    ASSERT_TRUE(render->CanDraw());

    Image* halves = Box("Halves", {0, 400}, {400, 200});
    halves->shape = ImageShape::Sprite;
    halves->sprite = "sprites/halves.png";
    Image* framedImage = Box("Framed", {0, -300}, {600, 400});
    framedImage->shape = ImageShape::Sprite;
    framedImage->sprite = "sprites/framed.png";
    framedImage->imageType = ImageType::Sliced;
    framedImage->border = {3, 3, 3, 3};
    // The image spans x -300 to 300, so its left border ends at -240. The middle's three pixels
    // share the remaining 480 units, 160 each, and the first is pure blue from its centre at -160
    // on; hence the sample at -150.
    framedImage->borderScale = 20;  // 60 canvas units of border
    Frames(1);
    Draw();

    const struct {
        const char* what;
        glm::vec2 at;
        Rgb expected;
    } cases[] = {
        {"the stretched picture's left half", {-150, 400}, {255, 0, 0}},
        {"its right half", {150, 400}, {0, 255, 0}},
        {"the sliced picture's corner", {-280, -120}, {255, 0, 0}},
        {"its left edge, stretched upwards", {-280, -300}, {255, 0, 0}},
        {"inside the border, past the blend into the middle", {-150, -300}, {0, 0, 255}},
        {"its middle", {0, -300}, {0, 0, 255}},
    };
    for (const auto& c : cases) EXPECT_THAT(At(c.at), NearColor(c.expected, 10)) << c.what;
    // The two pictures come from different files, unlike the shapes and text of the last test,
    // which share one call.
    EXPECT_EQ(render->LastFrameStats().overlayDrawCalls, 2) << "one draw call for each picture";
}

// A shape of a template: at `position` under `parent` (the root when none), drawn at `order`.
ShapeRenderer* AddShape(Template& picture, const char* name, ShapeKind kind, glm::vec2 size, glm::vec4 color, int32_t order,
                        glm::vec2 position = {0, 0}, GameObject* parent = nullptr) {
    GameObject* object = picture.Holder().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    object->GetTransform().SetLocalPosition({position, 0});
    auto* shape = object->AddComponent<ShapeRenderer>();
    shape->shape = kind;
    shape->size = size;
    // Half the width, so `size` gives a circle's diameter: a size of 0.5 makes a radius of 0.25.
    shape->radius = size.x * 0.5f;
    shape->color = color;
    shape->sortingOrder = order;
    return shape;
}

// A template two units wide and one high (a red box, a green dot over its right half, a hidden
// blue box over everything) drawn in a square: 200 canvas units a template unit, not stretched.
TEST_F(UIRenderTest, APictureDrawsItsTemplatesShapesFittedIntoItsRectangle) {
    auto wide = std::make_shared<Template>("wide");
    GameObject* root = wide->Holder().CreateGameObject("Root");
    root->GetTransform().SetLocalPosition({3, -2, 0});  // where the template stands does not matter
    wide->SetRoot(*root);
    // Listed before the box it covers, but drawn over it by its higher order.
    AddShape(*wide, "Dot", ShapeKind::Circle, {0.5f, 0.5f}, {0, 1, 0, 1}, 2, {0.5f, 0}, root);
    // Two units fitted into 400 give a scale of 200, so the box covers x -200 to 200 and y -100 to
    // 100. The dot, half a unit wide at 0.5, covers x 50 to 150, which leaves (180, 0) red and (0,
    // 150) black.
    AddShape(*wide, "Box", ShapeKind::Box, {2, 1}, {1, 0, 0, 1}, 1, {0, 0}, root);
    // An inactive object here and a disabled component on the next line: both have the highest
    // order and are larger than the box, so either one would paint the samples blue if it were
    // drawn.
    AddShape(*wide, "Hidden", ShapeKind::Box, {4, 4}, {0, 0, 1, 1}, 3, {0, 0}, root)->GetGameObject().SetActive(false);
    AddShape(*wide, "Off", ShapeKind::Box, {4, 4}, {0, 0, 1, 1}, 3, {0, 0}, root)->SetEnabled(false);
    auto* picture = Element("Picture", {0, 0}, {400, 400})->AddComponent<ShapePicture>();
    picture->SetPicture(wide);
    Frames(1);
    Draw();
    const struct {
        const char* what;
        glm::vec2 at;
        Rgb expected;
    } cases[] = {
        {"the box's left half", {-150, 0}, {255, 0, 0}},
        {"the dot over the box's right half", {100, 0}, {0, 255, 0}},
        {"the box beside the dot", {180, 0}, {255, 0, 0}},
        {"above the box, inside the square: not stretched", {0, 150}, {0, 0, 0}},
        {"beside the square", {-250, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_THAT(At(c.at), NearColor(c.expected, 10)) << c.what;

    // Another template takes the first one's place; the graphic's colour tints and fades it.
    auto round = std::make_shared<Template>("round");
    // The root carries the shape itself, offset by (5, 5). Its 3 units fill the 400 of the square,
    // giving a radius of 200: (-150, 0) is inside and (180, 180), about 255 away, is outside.
    round->SetRoot(AddShape(*round, "Ball", ShapeKind::Circle, {3, 3}, {0, 0, 1, 1}, 0, {5, 5})->GetGameObject());
    picture->SetPicture(round);
    picture->SetColor({1, 1, 1, 0.5f});
    Frames(1);
    Draw();
    EXPECT_THAT(At({0, 0}), NearColor(Rgb{0, 0, 128}, 10)) << "the ball fills the square, its own offset aside";
    EXPECT_THAT(At({-150, 0}), NearColor(Rgb{0, 0, 128}, 10)) << "no trace of the box";
    EXPECT_THAT(At({180, 180}), NearColor(Rgb{0, 0, 0}, 10)) << "outside the ball, in the square's corner";
    picture->SetPicture(nullptr);
    Frames(1);
    Draw();
    EXPECT_THAT(At({0, 0}), NearColor(Rgb{0, 0, 0}, 10)) << "no picture, nothing drawn";
}

TEST_F(UIRenderTest, ACanvasOfShapesAndTextIsOneDrawCall) {
    for (int i = 0; i < 20; ++i) {
        // Boxes and labels are created in turn, with both shapes, both fonts, shadows and outlines
        // mixed, so a single draw call cannot come from elements of one kind happening to follow
        // each other.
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
