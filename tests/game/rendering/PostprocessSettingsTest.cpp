// What each effect's settings switch on the material and write as global properties, how bad
// numbers are clamped and reported, and when the effects turn themselves off.
#include "engine/render/Material.h"
#include "engine/render/ShaderGlobals.h"
#include "game/rendering/LongFrameRule.h"
#include "game/rendering/MobilePostprocessingRendererFeature.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace {

// One row of the table: configure edits default settings, then the keyword and the global property
// are looked up. A null keyword skips the keyword check, and keywordOn then has no meaning.
struct PropertiesCase {
    const char* name;
    std::function<void(MobilePostprocessingSettings&)> configure;
    const char* keyword;
    bool keywordOn;
    const char* property;  // nullptr: nothing written
    float value;
};

void PrintTo(const PropertiesCase& c, std::ostream* out) { *out << c.name; }

class SettingsProperties : public testing::TestWithParam<PropertiesCase> {
protected:
    // The globals are shared by the whole process, so a value written by an earlier case would
    // otherwise pass for one written by this case.
    void SetUp() override { engine::ShaderGlobals::Clear(); }
    engine::Material material{"test", "", ""};
};

TEST_P(SettingsProperties, SwitchTheKeywordAndWriteTheGlobals) {
    const PropertiesCase& c = GetParam();
    MobilePostprocessingRendererFeature feature;
    c.configure(feature.settings);
    MobilePostprocessingSettings& s = feature.settings;
    // The list's type is spelled out because the pointers are to different settings classes, from
    // which no common element type would be deduced. Every effect is applied, not just the
    // configured one, so each case also runs with the others at their defaults.
    for (PostprocessSettings* settings : std::initializer_list<PostprocessSettings*>{
             &s.blurSettings, &s.chromaticAbberationSettings, &s.bloomSettings, &s.adjustmentsSettings, &s.vignetteSettings,
             &s.grainSettings, &s.outlineSettings})
        settings->SetPropertiesToMaterial(material);
    if (c.keyword) EXPECT_EQ(material.IsKeywordEnabled(c.keyword), c.keywordOn);
    if (c.property) {
        // An assertion rather than an expectation, since the next line dereferences the optional.
        ASSERT_TRUE(engine::ShaderGlobals::Float(c.property).has_value());
        EXPECT_FLOAT_EQ(*engine::ShaderGlobals::Float(c.property), c.value);
    } else {
        // A case without a property looks up _BlurOffset, the name that the blur of three
        // iterations does write and the blur of one iteration must not.
        EXPECT_FALSE(engine::ShaderGlobals::Float("_BlurOffset").has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsProperties,
    testing::Values(
        PropertiesCase{"VignetteWithNoIntensityIsOff", [](auto& s) { s.vignetteSettings.enabled = true, s.vignetteSettings.intensity = 0; },
                       "USE_VIGNETTE", false, nullptr, 0},
        PropertiesCase{"VignetteRadiusIsWrittenNegated", [](auto& s) { s.vignetteSettings.enabled = true, s.vignetteSettings.radius = 0.8f; },
                       "USE_VIGNETTE", true, "_VignetteRadius", -0.8f},
        PropertiesCase{"AberrationOffsetIsScaled", [](auto& s) { s.chromaticAbberationSettings.enabled = true, s.chromaticAbberationSettings.offset = 2; },
                       "USE_ABERRATION", true, "_AberrationOffset", 0.01f},
        PropertiesCase{"AberrationWithNoOffsetIsOff", [](auto& s) { s.chromaticAbberationSettings.enabled = true, s.chromaticAbberationSettings.offset = 0; },
                       "USE_ABERRATION", false, nullptr, 0},
        PropertiesCase{"OutlineOffsetIsWrittenNegated", [](auto& s) { s.outlineSettings.enabled = true; }, "USE_SCREEN_OUTLINE", true,
                       "_ScreenOutlineOffset", -0.01f},
        PropertiesCase{"OutlineThresholdAsSet", [](auto& s) { s.outlineSettings.enabled = true; }, "USE_SCREEN_OUTLINE", true,
                       "_ScreenOutlineThreshold", 0.0001f},
        PropertiesCase{"BlurOfThreeIterationsWritesItsOffset",
                       [](auto& s) { s.blurSettings.enabled = true, s.blurSettings.iterations = 3, s.blurSettings.offset = 1.5f; }, nullptr,
                       false, "_BlurOffset", 1.5f},
        PropertiesCase{"BlurOfOneIterationWritesNothing",
                       [](auto& s) { s.blurSettings.enabled = true, s.blurSettings.iterations = 1, s.blurSettings.offset = 1.5f; }, nullptr,
                       false, nullptr, 0},
        PropertiesCase{"GrainWithNoIntensityIsOff", [](auto& s) { s.grainSettings.enabled = true, s.grainSettings.intensity = 0; },
                       "USE_GRAIN", false, nullptr, 0},
        PropertiesCase{"AdjustmentsWriteTheirFactors", [](auto& s) { s.adjustmentsSettings.enabled = true, s.adjustmentsSettings.contrast = 1.3f; },
                       "USE_ADJUSTMENTS", true, "_Contrast", 1.3f},
        PropertiesCase{"BloomWritesItsThreshold", [](auto& s) { s.bloomSettings.enabled = true; }, "USE_BLOOM", true, "_BloomThreshold", 0.775f}),
    [](const testing::TestParamInfo<PropertiesCase>& info) { return std::string(info.param.name); });

TEST(SettingsPropertiesOff, SwitchingBloomOffKeepsItsLastValues) {
    engine::ShaderGlobals::Clear();
    engine::Material material{"test", "", ""};
    BloomSettings bloom;
    bloom.enabled = true;
    bloom.intensity = 3;
    bloom.SetPropertiesToMaterial(material);
    bloom.enabled = false;
    // A value different from the first, so that a write made while the bloom is off would show as
    // 5 instead of 3.
    bloom.intensity = 5;
    bloom.SetPropertiesToMaterial(material);
    EXPECT_FALSE(material.IsKeywordEnabled("USE_BLOOM"));
    // The global is an optional, and an empty one never equals 3, so this also fails if the value
    // was removed.
    EXPECT_EQ(engine::ShaderGlobals::Float("_BloomIntensity"), 3.0f);
}

// Bad numbers of a settings asset: clamped, and each field reported once with the asset's name.
class SettingsRanges : public testing_support::RuntimeFixture {
protected:
    SettingsRanges() {
        // Six fields are out of range, one for each row of the test's table. The grain is not
        // mentioned, which leaves its first warning for the later part of the test.
        assets.Write("rendering/bad.json", R"({"type": "MobilePostprocessingRendererFeature", "fields": {
            "postprocessMaterial": "shaders/none",
            "settings": {"bloomSettings": {"intensity": -1}, "blurSettings": {"offset": 1e9, "downsample": 0, "iterations": 40},
                         "vignetteSettings": {"radius": 0}, "outlineSettings": {"offset": 0.3}}}})");
        // The file has to be written before the runtime restarts on this folder, and the type
        // registered before the test loads the asset that names it.
        RestartWithAssets(assets.Path());
        engine::TypeRegistry::Add<MobilePostprocessingRendererFeature>();
    }
    // The log's text, printed when an expected warning is not found.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines()) out.push_back(line.text);
        return out;
    }
    testing_support::TempFolder assets;
};

TEST_F(SettingsRanges, AreClampedWithOneWarningNamingTheAssetAndTheField) {
    auto feature = Rt().Assets().Load<MobilePostprocessingRendererFeature>("rendering/bad.json");
    feature->Create();
    const MobilePostprocessingSettings& s = feature->settings;
    const struct {
        const char* field;
        // Copied when the table is built, so Create has to run before it for the clamped numbers
        // to be seen.
        float value;
        const char* warning;
    } cases[] = {
        {"bloom intensity", s.bloomSettings.intensity, "rendering/bad.json: settings.bloomSettings.intensity is -1, outside 0..10; 0 is used"},
        {"blur offset", s.blurSettings.offset, "rendering/bad.json: settings.blurSettings.offset is 1000000000, outside 0..16; 16 is used"},
        {"blur downsample", static_cast<float>(s.blurSettings.downsample), "rendering/bad.json: settings.blurSettings.downsample is 0, outside 1..16; 1 is used"},
        {"blur iterations", static_cast<float>(s.blurSettings.iterations), "rendering/bad.json: settings.blurSettings.iterations is 40, outside 0..8; 8 is used"},
        {"vignette radius", s.vignetteSettings.radius, "rendering/bad.json: settings.vignetteSettings.radius is 0, outside 0.05..3; 0.05 is used"},
        {"outline offset", s.outlineSettings.offset, "rendering/bad.json: settings.outlineSettings.offset is 0.3, outside 0..0.05; 0.05 is used"},
    };
    // In the order of the rows above: a number below its range becomes the lower bound, one above
    // it the upper bound.
    const float expected[] = {0, 16, 1, 8, 0.05f, 0.05f};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FLOAT_EQ(cases[i].value, expected[i]) << cases[i].field;
        EXPECT_TRUE(log.Contains(std::string("[PostProcessing] ") + cases[i].warning, engine::LogLevel::Warning)) << cases[i].field << ::testing::PrintToString(Lines());
    }
    // An exact count, so a repeated warning or one about a field that was in range fails too.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), std::size(cases));

    // A tuning value pushed later out of range again (not a number, even) is clamped without a second line.
    feature->settings.bloomSettings.intensity = std::numeric_limits<float>::quiet_NaN();
    // The grain's first bad value, so it earns a line of its own, while the bloom's intensity was
    // already reported when the feature was created. That makes 6 + 1 = 7 warnings.
    feature->settings.grainSettings.intensity = 7;
    feature->ReloadMaterialProperties();
    feature->ReloadMaterialProperties();
    // NaN compares false with both bounds, so a plain pair of range checks would let it through;
    // it has to end at the lower bound.
    EXPECT_EQ(feature->settings.bloomSettings.intensity, 0.0f);
    EXPECT_EQ(feature->settings.grainSettings.intensity, 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), std::size(cases) + 1);
    EXPECT_TRUE(log.Contains("settings.grainSettings.intensity is 7, outside 0..1; 1 is used", engine::LogLevel::Warning));
}

// The window is 120 frames, two seconds at 60 a second. With 119 frames nothing is judged yet, and
// 61 long frames against 59 short ones put the median on the long side. In the case of 50 and 100,
// the first full window holds 50 long and 70 short frames, so its median is 16 ms.
TEST(LongFrames, TripWhenTheMedianFrameOfTwoSecondsIsLong) {
    const struct {
        const char* name;
        int longFrames;    // of 30 ms, first
        int shortFrames;   // of 16 ms, after them
        bool tripped;
    } cases[] = {
        {"two seconds of long frames", 120, 0, true},
        {"fewer frames than the window", 119, 0, false},
        {"a long start that recovered", 50, 100, false},
        {"more long frames than short", 61, 59, true},
        {"a hitch in smooth play", 5, 200, false},
    };
    for (const auto& c : cases) {
        // A new rule for each row, because a tripped rule stays tripped.
        LongFrameRule rule;
        for (int i = 0; i < c.longFrames; ++i) rule.Observe(0.030f);
        for (int i = 0; i < c.shortFrames; ++i) rule.Observe(0.016f);
        EXPECT_EQ(rule.Tripped(), c.tripped) << c.name;
    }
    LongFrameRule rule;
    for (int i = 0; i < 120; ++i) rule.Observe(0.030f);
    // Enough short frames to replace the window of 120 several times over, so the result can't
    // come from long frames still in it.
    for (int i = 0; i < 500; ++i) rule.Observe(0.010f);
    EXPECT_TRUE(rule.Tripped()) << "once off, the effects stay off for the run";
}

}  // namespace
