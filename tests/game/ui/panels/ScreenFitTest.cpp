// Fitting the screens to the phone: the canvas's reference resolution on narrow and wide screens,
// rescaled only when the aspect ratio changes, and the safe-area rectangle in canvas units.
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSafeArea.h"
#include "game/ui/panels/AspectRatioScaler.h"
#include "game/ui/panels/HideUI.h"
#include "game/ui/panels/SafeArea.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

namespace panels_test {
namespace {

class ScreenFitTest : public PanelsTest {
protected:
    ~ScreenFitTest() override {
        engine::Screen::ResetToDefault();
        engine::ScreenSafeArea::Reset();
    }
    // A canvas designed at 1080 x 1920 with a safe-area rectangle inside.
    void MakeCanvas() {
        engine::GameObject& canvas = Build("UI", [&](engine::GameObject& o) {
            scaler = o.AddComponent<engine::CanvasScaler>();
            scaler->referenceResolution = {1080, 1920};
            scaler->matchWidthOrHeight = 1;  // as the game's screens
            o.AddComponent<AspectRatioScaler>();
        });
        Build("Safe", [&](engine::GameObject& o) {
            rect = o.AddComponent<engine::RectTransform>();
            o.AddComponent<SafeArea>();
        }, &canvas.GetTransform());
    }
    engine::CanvasScaler* scaler = nullptr;
    engine::RectTransform* rect = nullptr;
};

struct AspectCase {
    const char* name;
    int width, height;
    // The expected reference resolution after scaling, in canvas units rather than pixels.
    glm::vec2 reference;
};
void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.name; }

class AspectRatios : public ScreenFitTest, public testing::WithParamInterface<AspectCase> {};

// When the screen is narrower than the design, both reference sides grow by designed aspect over
// screen aspect. For 1080 x 2400 that is 0.5625 / 0.45 = 1.25, giving 1350 x 2400. The tablet's
// 0.75 is wider than the design, so its reference stays 1080 x 1920.
TEST_P(AspectRatios, ANarrowerScreenGrowsTheReferenceSoTheDesignedWidthFits) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    MakeCanvas();
    Frames(1);
    EXPECT_NEAR(scaler->ReferenceResolution().x, GetParam().reference.x, 0.01f);
    EXPECT_NEAR(scaler->ReferenceResolution().y, GetParam().reference.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AspectRatios,
                         testing::Values(AspectCase{"AsDesigned", 1080, 1920, {1080, 1920}},
                                         AspectCase{"TallPhone", 1080, 2400, {1350, 2400}},
                                         AspectCase{"NineByTwentyOne", 1080, 2520, {1417.5f, 2520}},
                                         AspectCase{"Tablet", 1440, 1920, {1080, 1920}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two changes are expected from nine frames: one in the first frame and one for 1080 x 2400. The
// step to 540 x 1200 keeps the ratio 0.45 and adds none, and the extra frames would expose a
// rescale that repeats.
TEST_F(ScreenFitTest, TheCanvasIsRescaledInTheFirstFrameAndThenOnlyWhenTheAspectChanges) {
    MakeCanvas();
    Frames(3);
    engine::Screen::SetSize(1080, 2400);
    Frames(3);
    engine::Screen::SetSize(540, 1200);  // the same shape, smaller
    Frames(3);
    EXPECT_EQ(Trace({"ReferenceResolutionChanged"}).size(), 2u);
}

struct SafeCase {
    const char* name;
    glm::vec4 safe;  // pixels
    glm::vec2 offsetMin, offsetMax;
    glm::ivec2 screen{540, 960};
};
void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.name; }

class SafeAreas : public ScreenFitTest, public testing::WithParamInterface<SafeCase> {};

TEST_P(SafeAreas, TheRectangleCoversExactlyTheSafeAreaInCanvasUnits) {
    engine::Screen::SetSize(GetParam().screen.x, GetParam().screen.y);
    engine::ScreenSafeArea::Set(GetParam().safe);
    MakeCanvas();
    Frames(1);
    EXPECT_NEAR(rect->OffsetMin().x, GetParam().offsetMin.x, 0.01f);
    EXPECT_NEAR(rect->OffsetMin().y, GetParam().offsetMin.y, 0.01f);
    EXPECT_NEAR(rect->OffsetMax().x, GetParam().offsetMax.x, 0.01f);
    EXPECT_NEAR(rect->OffsetMax().y, GetParam().offsetMax.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAreas,
    testing::Values(SafeCase{"WholeScreen", {0, 0, 540, 960}, {0, 0}, {0, 0}},
                    // A 60 px notch at the top and a 30 px home bar at the bottom: 2 canvas units a pixel.
                    SafeCase{"NotchAndHomeBar", {0, 30, 540, 870}, {0, 60}, {0, -120}},
                    SafeCase{"RoundedSides", {20, 0, 500, 960}, {40, 0}, {-40, 0}},
                    // Wider than designed: the canvas is wider than its reference, still 2 units a pixel.
                    SafeCase{"TabletRoundedSides", {20, 0, 680, 960}, {40, 0}, {-40, 0}, {720, 960}},
                    // Landscape: a centred column 9:16 of the screen's height, 540 / 1920 pixels a unit.
                    SafeCase{"Landscape", {0, 0, 960, 540}, {1166.667f, 0}, {-1166.667f, 0}, {960, 540}},
                    SafeCase{"LandscapeWithAHomeBar", {0, 20, 960, 520}, {1186.667f, 71.111f}, {-1186.667f, 0}, {960, 540}}),
    [](const auto& info) { return std::string(info.param.name); });

// A notch set while the game runs (a script's "safe-area") moves the rectangle in the next frame.
TEST_F(ScreenFitTest, TheRectangleFollowsASafeAreaSetLater) {
    engine::Screen::SetSize(540, 960);
    MakeCanvas();
    Frames(2);
    ASSERT_EQ(rect->OffsetMax(), glm::vec2(0, 0));
    engine::ScreenSafeArea::Set({0, 30, 540, 870});
    Frames(1);
    EXPECT_NEAR(rect->OffsetMin().y, 60, 0.01f);
    EXPECT_NEAR(rect->OffsetMax().y, -120, 0.01f);
}

TEST_F(PanelsTest, HiddenItemsShrinkToNothingAndComeBackWhereTheyWere) {
    engine::RectTransform* item = nullptr;
    Build("Item", [&](engine::GameObject& o) {
        item = o.AddComponent<engine::RectTransform>();
        item->anchoredPosition = {40, 80};
    });
    // The scale is already changed when Build returns; no frame is run before the checks.
    engine::GameObject& hider = Build("Hider", [&](engine::GameObject& o) { o.AddComponent<HideUI>()->hideItems = {item}; });
    EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 0.001f);
    // Hiding works through the scale alone, so the item's object stays active while it is out of
    // sight.
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    // Switching the hider off is what brings the items back, again without a frame in between.
    hider.SetActive(false);
    EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(item->anchoredPosition, glm::vec2(40, 80));
}

}  // namespace
}  // namespace panels_test
