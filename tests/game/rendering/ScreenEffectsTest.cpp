// The screen effects on a real GL context: each effect changes the part of the picture it should
// and leaves the rest; the chain's draws and picture sizes follow the settings; a context without
// half-float pictures, a shader that does not build and the player's switch all leave a picture.
#include "game/persistence/GameSettings.h"
#include "game/persistence/ScreenEffectsSavable.h"
#include "engine/core/Time.h"
#include "engine/render/PostProcessVolume.h"
#include "game/rendering/MobilePostprocessingRenderPass.h"
#include "tests/game/rendering/ScreenFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

namespace {

using screen_test::Mean;
using screen_test::ScreenTest;

using ScreenEffects = ScreenTest;

// What an effect does to one spot of the picture, against the same spot with every effect off.
enum class Change { Darker, Brighter, Same, RedOverBlue, Reddish };

// One row: the effects to switch on, the world point to look at, and how that point must differ
// from the same picture without effects. Several rows use the same effect at different points, to
// show both where it acts and where it does not.
struct EffectCase {
    const char* name;
    std::function<void(MobilePostprocessingSettings&)> configure;
    glm::vec2 world;  // where to look
    Change expected;
};

void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.name; }

TEST_F(ScreenEffects, EachEffectChangesWhereItShouldAndLeavesTheRest) {
    MakeWorld();
    // Drawn before a feature is set, so this is the reference for every row.
    const std::vector<uint8_t> off = Draw();
    // In pixels: corner is (11, 10), which leaves room for the 5 x 5 square inside the window; the
    // box's right edge is at x = 366, so justOutside at 390 is 24 pixels beyond it and insideRight
    // at 356 is 10 pixels within. The blur row moves justOutside by -0.27 to x = 364, just inside
    // the edge, where blurring mixes grey into the white.
    const glm::vec2 corner{-2.7f, -4.9f}, centre{0, 0}, justOutside{1.25f, 0}, boxEdge{1.0f, 0.5f}, insideRight{0.9f, 0.0f};
    const EffectCase cases[] = {
        {"vignette darkens a corner", [](auto& s) { s.vignetteSettings.enabled = true; }, corner, Change::Darker},
        {"vignette leaves the centre", [](auto& s) { s.vignetteSettings.enabled = true; }, centre, Change::Same},
        {"bloom lights the dark beside the white box",
         [](auto& s) { s.bloomSettings.enabled = true, s.bloomSettings.threshold = 0.5f, s.bloomSettings.intensity = 2.0f; },
         justOutside, Change::Brighter},
        {"bloom after the blur lights the dark beside the white box too",
         [](auto& s) {
             // The threshold of 0.5 lies between the ground's 0.3 and the box's 1, so the box
             // passes it and the ground does not.
             s.blurSettings.enabled = true, s.bloomSettings.enabled = true, s.bloomSettings.threshold = 0.5f,
             s.bloomSettings.intensity = 2.0f;
         },
         justOutside + glm::vec2(0.15f, 0), Change::Brighter},
        {"bloom leaves the far dark", [](auto& s) { s.bloomSettings.enabled = true, s.bloomSettings.threshold = 0.5f; }, corner,
         Change::Same},
        {"outline draws on the box's edge",
         [](auto& s) {
             // Red stands out because the world has none of its own: both the ground and the box
             // have equal red, green and blue.
             s.outlineSettings.enabled = true, s.outlineSettings.color = {1, 0, 0, 1}, s.outlineSettings.offset = 0.004f,
             s.outlineSettings.threshold = 0.1f;
         },
         boxEdge, Change::Reddish},
        {"outline leaves the box's inside", [](auto& s) { s.outlineSettings.enabled = true, s.outlineSettings.threshold = 0.1f; },
         centre, Change::Same},
        {"aberration splits red from blue at an edge",
         [](auto& s) { s.chromaticAbberationSettings.enabled = true, s.chromaticAbberationSettings.offset = 10; }, insideRight,
         Change::RedOverBlue},
        {"adjustment brightens", [](auto& s) { s.adjustmentsSettings.enabled = true, s.adjustmentsSettings.brightness = 0.2f; },
         corner, Change::Brighter},
        {"blur softens the box's edge", [](auto& s) { s.blurSettings.enabled = true, s.blurSettings.iterations = 2; },
         justOutside + glm::vec2(-0.27f, 0), Change::Darker},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new feature with default settings, so effects from earlier rows do not
        // add up.
        auto feature = MakeFeature(c.configure);
        const std::vector<uint8_t> on = Draw();
        const Mean before = Around(off, Pixel(c.world)), after = Around(on, Pixel(c.world));
        switch (c.expected) {
            case Change::Darker: EXPECT_LT(after.Brightness(), before.Brightness() - 10); break;
            case Change::Brighter: EXPECT_GT(after.Brightness(), before.Brightness() + 10); break;
            case Change::Same: EXPECT_NEAR(after.Brightness(), before.Brightness(), 2); break;
            // Red has to be more than 60 levels below blue. The point is white without effects, so
            // this means red was read from the grey ground while blue still came from the box.
            case Change::RedOverBlue: EXPECT_LT(after.r, after.b - 60); break;
            case Change::Reddish: EXPECT_GT(after.r, after.g + 60); break;
        }
    }
}

TEST_F(ScreenEffects, GrainVariesFromPixelToPixelAndFrameToFrame) {
    MakeWorld();
    MakeFeature([](auto& s) { s.grainSettings.enabled = true, s.grainSettings.intensity = 1, s.grainSettings.color = {1, 1, 1, 1}; });
    // The two draws run in the order written, so second is the later frame.
    const std::vector<uint8_t> first = Draw(), second = Draw();
    // The red byte of a pixel: four bytes a pixel and 540 pixels a row, so (10, 20) is at (20 *
    // 540 + 10) * 4 = 43240.
    const auto at = [](const std::vector<uint8_t>& pixels, int x, int y) { return pixels[(static_cast<size_t>(y) * kScreen.x + x) * 4]; };
    int differentNeighbours = 0, differentFrames = 0;
    // The row at y = 20 from x = 10 to 60 is flat ground, the box beginning at x = 174 and y =
    // 384. Without grain both counts would be 0; with it more than half of the 50 pixels must
    // differ, which leaves room for values that are equal by chance.
    for (int x = 10; x < 60; ++x) {
        differentNeighbours += at(first, x, 20) != at(first, x + 1, 20);
        differentFrames += at(first, x, 20) != at(second, x, 20);
    }
    EXPECT_GT(differentNeighbours, 25);
    EXPECT_GT(differentFrames, 25);
}

TEST_F(ScreenEffects, WithNothingToChangeTheSceneIsDrawnStraightAndTheSwitchTurnsTheChainOff) {
    MakeWorld();
    const std::vector<uint8_t> plain = Draw();
    MakeFeature();
    // Compared byte for byte: a feature with every effect off must not even cause a rounding
    // difference, and no draw is counted.
    EXPECT_EQ(Draw(), plain);
    EXPECT_EQ(render->LastFrameStats().postProcessDraws, 0);

    MakeFeature([](auto& s) { s.vignetteSettings.enabled = true; });
    EXPECT_NE(Draw(), plain);
    EXPECT_EQ(render->LastFrameStats().postProcessDraws, 1);
    // The vignette's feature stays set; the player's setting by itself has to bring back the plain
    // picture at the next frame.
    GameSettings::Default().Get<ScreenEffectsSavable>()->SetValue(false);
    EXPECT_EQ(Draw(), plain);
    EXPECT_EQ(render->LastFrameStats().postProcessDraws, 0);
}

// The vignette, the grain and a flash are laid over the scene on the screen without a picture of
// it: that frame must look as the same effects look through the picture (an unchanged colour
// adjustment sends the frame that way), within a level of rounding.
TEST_F(ScreenEffects, EffectsDrawnOverTheSceneLookAsTheyDoThroughThePicture) {
    MakeWorld();
    engine::GameObject* flash = ActiveScene().CreateGameObject("Flash");
    auto* volume = flash->AddComponent<engine::PostProcessVolume>();
    volume->color = {1.0f, 0.5f, 0.0f, 0.3f};
    auto overlaid = [](MobilePostprocessingSettings& s) {
        s.vignetteSettings.enabled = true, s.vignetteSettings.intensity = 0.8f, s.vignetteSettings.color = {0.1f, 0.0f, 0.3f, 1};
        s.grainSettings.enabled = true, s.grainSettings.intensity = 1.0f, s.grainSettings.color = {1, 1, 1, 1};
    };
    engine::Time::SetTimeScale(0.0f);  // the grain's pattern stays that of one moment
    auto over = MakeFeature(overlaid);
    // Asserted because the comparison means something only if the two frames take different ways;
    // with both on the same way they would match whatever the overlay did.
    ASSERT_FALSE(over->NeedsPicture());
    const std::vector<uint8_t> drawnOver = Draw();
    EXPECT_EQ(render->LastFrameStats().postProcessDraws, 1);
    // Switching the adjustments on with their default values changes no colour but makes the
    // feature need the picture.
    auto through = MakeFeature([&](MobilePostprocessingSettings& s) { overlaid(s), s.adjustmentsSettings.enabled = true; });
    ASSERT_TRUE(through->NeedsPicture());
    const std::vector<uint8_t> drawnThrough = Draw();
    engine::Time::SetTimeScale(1.0f);
    ASSERT_EQ(drawnOver.size(), drawnThrough.size());
    int worst = 0;
    // The bytes are promoted to int before the subtraction, so a negative difference is kept and
    // abs sees it.
    for (size_t i = 0; i < drawnOver.size(); ++i) worst = std::max(worst, std::abs(drawnOver[i] - drawnThrough[i]));
    EXPECT_LE(worst, 1);
    // Two pictures that had both lost the flash would still match each other. The flash's colour
    // has half green and no blue, so it pulls the white centre of the box below 255.
    EXPECT_NE(Around(drawnOver, Pixel({0, 0})).Brightness(), 255.0f) << "the flash shows";
}

TEST_F(ScreenEffects, AnotherCameraThanTheMainOneGetsNoEffect) {
    // MakeWorld tags its camera as the main one; taking the tag away before the first draw leaves
    // the scene the same and makes the camera an ordinary one.
    MakeWorld()->GetGameObject().SetTag("Untagged");
    const std::vector<uint8_t> plain = Draw();
    MakeFeature([](auto& s) { s.vignetteSettings.enabled = true; });
    EXPECT_EQ(Draw(), plain);
}

// The chain run by hand on pictures of a chosen size.
class ChainTest : public ScreenTest {
protected:
    // What one run of the chain leaves for the test to compare: the number of draws and the sizes
    // of the pictures still held under the chain's names.
    struct Run {
        int draws = 0;
        std::map<std::string, glm::ivec2> held;  // what each name held when the composite ran
    };
    // Runs the pass directly, outside the render system, so the size is not tied to the window and
    // half-float support can be denied by an argument. MakeWorld has to come first, since the
    // camera is dereferenced here.
    Run Execute(glm::ivec2 size, const std::function<void(MobilePostprocessingSettings&)>& configure, bool halfFloat = true) {
        MobilePostprocessingSettings settings;
        configure(settings);
        auto material = std::make_shared<engine::Material>("postprocess", Rt().Assets().ReadText("shaders/postprocess.vert"),
                                                           Rt().Assets().ReadText("shaders/postprocess.frag"));
        MobilePostprocessingRenderPass pass(material, settings, halfFloat);
        // A new pool for each run, so a name found in it afterwards was taken by this run.
        engine::RenderTargetPool pool;
        engine::RenderTarget* scene = pool.Get("scene", size, engine::TargetFormat::Rgba8);
        engine::RenderTarget* screen = pool.Get("screen", size, engine::TargetFormat::Rgba8);
        engine::CameraImage image{*camera, scene, screen->framebuffer, size, pool};
        EXPECT_TRUE(pass.Execute(image));
        Run run{image.draws, {}};
        for (const char* name : {"_BloomTex", "_TempRT1", "_BloomTemp2", "_BlurTemp"})
            if (const engine::RenderTarget* target = pool.Held(name)) run.held[name] = target->size;
        return run;
    }
};

struct ChainCase {
    const char* name;
    glm::ivec2 size;
    std::function<void(MobilePostprocessingSettings&)> configure;
    int draws;
    std::map<std::string, glm::ivec2> held;
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

TEST_F(ChainTest, DrawsAndPictureSizesFollowTheSettings) {
    MakeWorld();
    using Q = BloomSettings::BloomQuality;
    // At this size medium bloom goes 270 x 480, 135 x 240, 67 x 120, halving each time with the
    // remainder dropped (135 / 2 = 67). Low bloom goes from 270 x 480 straight to a quarter of it,
    // 67 x 120, and high bloom starts at half the screen, 540 x 960. Blur is at a quarter of the
    // screen unless a row sets its downsample.
    const glm::ivec2 phone{1080, 1920};
    auto bloom = [](Q quality) { return [quality](MobilePostprocessingSettings& s) { s.bloomSettings.enabled = true, s.bloomSettings.quality = quality; }; };
    // Each count includes the final composite: two blur iterations are 2 * 2 + 1 = 5 draws. The
    // last two rows stand on either side of a limit: 64 pixels of width give no bloom, while 65
    // do, with pictures of 65 / 4 = 16 and 16 / 4 = 4 pixels.
    const ChainCase cases[] = {
        {"keyword effects only: the composite", phone, [](auto& s) { s.vignetteSettings.enabled = true; }, 1, {}},
        {"blur on with no iteration: no blur", phone, [](auto& s) { s.blurSettings.enabled = true, s.blurSettings.iterations = 0; }, 1, {}},
        {"two blur iterations: four blur draws", phone, [](auto& s) { s.blurSettings.enabled = true, s.blurSettings.iterations = 2; }, 5,
         {{"_TempRT1", {270, 480}}, {"_BlurTemp", {270, 480}}}},
        // The blurred picture is at the bloom's first size already: its bright pass goes straight
        // into the next size.
        {"blur and low bloom: the bloom starts from the blurred picture", phone,
         [](auto& s) { s.blurSettings.enabled = true, s.bloomSettings.enabled = true, s.bloomSettings.quality = BloomSettings::BloomQuality::Low; }, 5,
         {{"_BloomTex", {270, 480}}, {"_TempRT1", {67, 120}}, {"_BlurTemp", {270, 480}}}},
        // With a third size the glow is read on the way back up, at the second: six draws in all.
        {"blur and medium bloom", phone,
         [](auto& s) { s.blurSettings.enabled = true, s.bloomSettings.enabled = true; }, 6,
         {{"_TempRT1", {135, 240}}, {"_BloomTemp2", {67, 120}}, {"_BlurTemp", {270, 480}}}},
        {"blur at 1/2 and high bloom, whose first size is 1/2 too", phone,
         [](auto& s) {
             // Half of 1080 x 1920 is 540 x 960, the first size of high bloom as well, so that
             // step is skipped and _BloomTex is missing from the expected names. In the next row
             // the medium bloom starts smaller, at 270 x 480, so it needs _BloomTex and two more
             // draws.
             s.blurSettings.enabled = true, s.blurSettings.downsample = 2, s.bloomSettings.enabled = true,
             s.bloomSettings.quality = BloomSettings::BloomQuality::High;
         },
         6, {{"_TempRT1", {270, 480}}, {"_BloomTemp2", {135, 240}}, {"_BlurTemp", {540, 960}}}},
        {"blur at 1/2 and medium bloom: the blurred picture is larger than the first size", phone,
         [](auto& s) { s.blurSettings.enabled = true, s.blurSettings.downsample = 2, s.bloomSettings.enabled = true; }, 8,
         {{"_BloomTex", {270, 480}}, {"_TempRT1", {135, 240}}, {"_BloomTemp2", {67, 120}}, {"_BlurTemp", {540, 960}}}},
        {"low bloom", phone, bloom(Q::Low), 4, {{"_BloomTex", {270, 480}}, {"_TempRT1", {67, 120}}}},
        {"medium bloom", phone, bloom(Q::Medium), 6, {{"_BloomTex", {270, 480}}, {"_TempRT1", {135, 240}}, {"_BloomTemp2", {67, 120}}}},
        {"high bloom", phone, bloom(Q::High), 6, {{"_BloomTex", {540, 960}}, {"_TempRT1", {270, 480}}, {"_BloomTemp2", {135, 240}}}},
        {"no bloom on a screen 64 pixels wide", {64, 2000}, bloom(Q::Medium), 1, {}},
        {"bloom on a 65 x 65 screen", {65, 65}, bloom(Q::Low), 4, {{"_BloomTex", {16, 16}}, {"_TempRT1", {4, 4}}}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Run run = Execute(c.size, c.configure);
        EXPECT_EQ(run.draws, c.draws);
        // The whole map is compared, so a picture held under a name that the row does not list
        // fails as well.
        EXPECT_EQ(run.held, c.held);
    }
}

TEST_F(ChainTest, WithoutHalfFloatPicturesTheBloomIsLeftOutWithOneWarningAndTheRestStays) {
    MakeWorld();
    const Run run = Execute({540, 960}, [](auto& s) { s.bloomSettings.enabled = true, s.vignetteSettings.enabled = true; }, false);
    // The one draw is the composite, still needed for the vignette.
    EXPECT_EQ(run.draws, 1);
    EXPECT_TRUE(run.held.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("[PostProcessing] this GL context cannot draw into half-float pictures; the bloom is left out",
                             engine::LogLevel::Warning));
    // A global that was never set and one set to 0, which is no texture in GL, both count as no
    // bloom picture.
    EXPECT_FALSE(engine::ShaderGlobals::Texture("_BloomTex").value_or(0));
}

class BrokenShader : public ScreenTest {
protected:
    // Done in the constructor, which runs before SetUp, so the render system is added to a runtime
    // that already reads this folder. The folder replaces the game's assets, so the world's
    // shaders are copied too; without them the scene could not be drawn either.
    BrokenShader() {
        for (const char* shader : {"shaders/world.vert", "shaders/world.frag", "shaders/postprocess.vert"})
            assets.Write(shader, testing_support::ReadFileBytes(std::filesystem::path(GF_TEST_ASSETS) / shader));
        // Valid except for one undeclared name, which the test then looks for in the driver's
        // message.
        assets.Write("shaders/postprocess.frag", "#version 300 es\nprecision highp float;\nout vec4 c;\nvoid main() { c = undeclaredThing; }\n");
        RestartWithAssets(assets.Path());
    }
    testing_support::TempFolder assets;
};

TEST_F(BrokenShader, NamesTheShaderAndTheDriversLogAndTheGameIsDrawnWithoutEffects) {
    MakeWorld();
    auto feature = MakeFeature([](auto& s) { s.vignetteSettings.enabled = true; });
    const std::vector<uint8_t> first = Draw();
    // Asked after the first draw, since the fault is found by the frame that first needs the
    // shader.
    EXPECT_TRUE(feature->SwitchedOff());
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    // The keywords name the variant that was tried: a vignette alone is laid over the scene,
    // without a picture of it.
    EXPECT_TRUE(log.Contains("[Render] shader shaders/postprocess (pass 0 OVER_SCENE USE_VIGNETTE) (fragment) does not compile: ", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("undeclaredThing", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("[PostProcessing] the screen effects are off for this run: the shader shaders/postprocess did not build",
                             engine::LogLevel::Warning));
    // The frame that found the fault shows the scene, as every later one does.
    const Mean box = Around(first, Pixel({0, 0})), ground = Around(first, Pixel({-2.7f, -4.9f}));
    EXPECT_GT(box.Brightness(), 250);
    // The ground is 0.3 * 255 = 76.5, the plain background colour, so no vignette has darkened
    // this corner.
    EXPECT_NEAR(ground.Brightness(), 0.3f * 255, 3);
    EXPECT_EQ(Draw(), first);
    EXPECT_EQ(render->LastFrameStats().postProcessDraws, 0);
    // Still one error after another frame, so the broken shader is not built and reported again
    // each frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(BrokenShader, AMissingShaderIsReportedOnceAndNothingIsApplied) {
    MakeWorld();
    const std::vector<uint8_t> plain = Draw();
    auto feature = std::make_shared<MobilePostprocessingRendererFeature>();
    // Built by hand because MakeFeature always sets the shader that exists. The vignette is
    // switched on so that there is an effect which could have changed the picture.
    feature->postprocessMaterial = "shaders/absent";
    feature->settings.vignetteSettings.enabled = true;
    feature->Create();
    render->SetFeature(feature);
    EXPECT_EQ(Draw(), plain);
    // The second frame shows that the missing shader neither changes a later picture nor adds
    // another error to the log.
    EXPECT_EQ(Draw(), plain);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Missing postprocess material", engine::LogLevel::Error));
}

}  // namespace
