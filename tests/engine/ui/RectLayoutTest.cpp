// The layout arithmetic of UI rectangles, canvas scaling and rows and columns: where an element
// lands for its anchors, pivot, position and size; what its corner offsets are; how many pixels a
// canvas unit covers on phones of other shapes; where a layout group puts its children.
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// A 1000 x 2000 parent with its pivot in the middle: its frame runs from (-500, -1000).
const UIRect kParent{{-500.0f, -1000.0f}, {1000.0f, 2000.0f}};

// Checks UI layout as plain arithmetic, with components made on the stack and no runtime or scene.
// Each part pairs a table of named cases with one parameterised test: placing a rectangle in its
// parent, moving its corners, scaling a canvas to a screen, and lining up children in a group.
// Inputs go straight into the component's fields and the computed rectangle or factor is compared
// with the table. In all of them y grows upwards and a rectangle is its lower left corner plus its
// size.
struct PlaceCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UIRect rect;                // in the element's frame
    glm::vec2 pivotInParent;    // its local position
};

class RectPlacement : public testing::TestWithParam<PlaceCase> {};

// The rectangle is given relative to the element's own pivot, while pivotInParent is where that
// pivot lies in the parent's frame. The two are checked apart, because a mistake in one could be
// cancelled by the other in a combined position.
TEST_P(RectPlacement, LandsWhereItsAnchorsPivotAndSizeSay) {
    const PlaceCase& c = GetParam();
    const RectTransform::Placement p = RectTransform::Place(kParent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    EXPECT_FLOAT_EQ(p.rect.min.x, c.rect.min.x);
    EXPECT_FLOAT_EQ(p.rect.min.y, c.rect.min.y);
    EXPECT_FLOAT_EQ(p.rect.size.x, c.rect.size.x);
    EXPECT_FLOAT_EQ(p.rect.size.y, c.rect.size.y);
    EXPECT_FLOAT_EQ(p.pivotInParent.x, c.pivotInParent.x);
    EXPECT_FLOAT_EQ(p.pivotInParent.y, c.pivotInParent.y);
}

// Size is the anchor span times the parent's size plus sizeDelta, and the rectangle starts at
// minus pivot times size. In HorizontalStretchWithLeftPivot the width is 0.5 * 1000 + 0 = 500 and
// the height 0 + 80, so the rectangle starts at (0, -40). The pivot lies at the same fraction
// between the anchors, plus the position: -500 + 0.25 * 1000 + 10 = -240.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    testing::Values(
        PlaceCase{"CentredFixedSize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{-100, -50}, {200, 100}}, {0, 0}},
        PlaceCase{"StretchedFillsTheParent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{-500, -1000}, {1000, 2000}}, {0, 0}},
        PlaceCase{"StretchedWithInsetOf40", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80}, {{-460, -960}, {920, 1920}}, {0, 0}},
        PlaceCase{"TopCentreHangingDown", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -150}, {400, 200}, {{-200, -200}, {400, 200}}, {0, 850}},
        PlaceCase{"BottomLeftCornerPivot", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {100, 50}, {{0, 0}, {100, 50}}, {-470, -960}},
        PlaceCase{"TopRightCornerPivot", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {260, 96}, {{-260, -96}, {260, 96}}, {460, 960}},
        PlaceCase{"BottomStripAcrossTheWidth", {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 160}, {{-500, 0}, {1000, 160}}, {0, -880}},
        PlaceCase{"HalfWidthLeftColumn", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{-250, -1000}, {500, 2000}}, {-250, 0}},
        PlaceCase{"HorizontalStretchWithLeftPivot", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {10, 0}, {0, 80},
                  {{0, -40}, {500, 80}}, {-240, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A pivot and the two corner offsets to set one after the other. Offsets are measured from the
// anchors, so with stretched anchors a positive min and a negative max shrink the element.
struct OffsetCase {
    const char* name;
    glm::vec2 pivot;
    glm::vec2 newMin, newMax;
};

class RectOffsets : public testing::TestWithParam<OffsetCase> {};

// Setting one corner moves only that corner, whatever the pivot: what SafeArea-like fitting relies on.
TEST_P(RectOffsets, SettingACornerKeepsTheOtherCorner) {
    const OffsetCase& c = GetParam();
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = c.pivot;
    // Position and size start uneven and not zero, so that a setter which overwrote the other
    // corner would be noticed.
    r.anchoredPosition = {5, 7};
    r.sizeDelta = {-20, -30};
    // Kept before the first setter: moving the lower corner changes both the position and the
    // size, and together they must still give this upper corner.
    const glm::vec2 maxBefore = r.OffsetMax();
    r.SetOffsetMin(c.newMin);
    EXPECT_NEAR(r.OffsetMin().x, c.newMin.x, 1e-4f);
    EXPECT_NEAR(r.OffsetMin().y, c.newMin.y, 1e-4f);
    EXPECT_NEAR(r.OffsetMax().x, maxBefore.x, 1e-4f);
    EXPECT_NEAR(r.OffsetMax().y, maxBefore.y, 1e-4f);
    // Now the other way round: the lower corner has to stay where the first setter put it.
    r.SetOffsetMax(c.newMax);
    EXPECT_NEAR(r.OffsetMin().x, c.newMin.x, 1e-4f);
    EXPECT_NEAR(r.OffsetMax().x, c.newMax.x, 1e-4f);
    EXPECT_NEAR(r.OffsetMax().y, c.newMax.y, 1e-4f);
    // The placed rectangle spans exactly the parent less the offsets.
    const UIRect placed = r.PlaceIn(kParent).rect;
    // The max offset is added because it is negative when it points inwards. For CentrePivot the
    // size is 1000 - 0 + 0 = 1000 by 2000 - 60 - 90 = 1850.
    EXPECT_NEAR(placed.size.x, kParent.size.x - c.newMin.x + c.newMax.x, 1e-3f);
    EXPECT_NEAR(placed.size.y, kParent.size.y - c.newMin.y + c.newMax.y, 1e-3f);
}

// TopPivot also covers growth past the parent: x offsets of -10 and 10 give a width of 1000 + 10 +
// 10 = 1020.
INSTANTIATE_TEST_SUITE_P(Cases, RectOffsets,
                         testing::Values(OffsetCase{"CentrePivot", {0.5f, 0.5f}, {0, 60}, {0, -90}},
                                         OffsetCase{"CornerPivot", {0, 0}, {12, 34}, {-56, -78}},
                                         OffsetCase{"TopPivot", {0.5f, 1}, {-10, 0}, {10, -132}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen is in pixels, and scale is the number of pixels one canvas unit should cover on it.
struct ScaleCase {
    const char* name;
    ScaleMode mode;
    ScreenMatchMode match;
    float matchWidthOrHeight;
    glm::vec2 screen;
    float scale;
};

class CanvasScaling : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, PixelsPerCanvasUnit) {
    const ScaleCase& c = GetParam();
    CanvasScaler scaler;
    scaler.uiScaleMode = c.mode;
    scaler.screenMatchMode = c.match;
    scaler.matchWidthOrHeight = c.matchWidthOrHeight;
    // Set in each case, but only the constant pixel size mode may use it; the modes that follow
    // the screen must give their result without this 2.
    scaler.scaleFactor = 2.0f;
    // The tolerance is smaller than the 1e-4 expected for a minimised window, so a scale of zero
    // would fail there.
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.scale, 1e-5f);
}

// The reference is 1080 x 1920. A 1080 x 2400 screen gives 1080 / 1080 = 1 by width and 2400 /
// 1920 = 1.25 by height. For the blend the ratios are 2 and 0.5: their logarithms cancel to a
// scale of 1, where a plain average would give 1.25. At 1080 x 960 the ratios are 1 and 0.5, of
// which Expand takes 0.5 and Shrink 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaling,
    testing::Values(ScaleCase{"DefaultWindowIsHalfTheReference", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {540, 960}, 0.5f},
                    ScaleCase{"TallPhoneMatchedOnWidth", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 2400}, 1.0f},
                    ScaleCase{"TallPhoneMatchedOnHeight", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {1080, 2400}, 1.25f},
                    // Twice as wide and half as high as designed: the log blend at 0.5 gives 1.
                    ScaleCase{"HalfwayBlendCancels", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {2160, 960}, 1.0f},
                    ScaleCase{"ExpandTakesTheSmaller", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {1080, 960}, 0.5f},
                    ScaleCase{"ShrinkTakesTheLarger", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {1080, 960}, 1.0f},
                    ScaleCase{"ConstantPixelSizeIgnoresTheScreen", ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 2400}, 2.0f},
                    // A minimised window has no pixels: the canvas must not divide by zero.
                    ScaleCase{"MinimisedWindowStaysPositive", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {0, 0}, 1e-4f}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArrangeCase {
    const char* name;
    LayoutDirection direction;
    TextAnchor alignment;
    glm::vec4 padding;  // left, right, top, bottom
    // Each child is its wanted size and, optionally, a flag that makes it fill the group's
    // thickness across the direction.
    std::vector<LayoutGroup::Child> children;
    std::vector<UIRect> expected;
};

class LayoutArrangement : public testing::TestWithParam<ArrangeCase> {};

// A 600 x 200 group from (0, 0), 20 units between children.
TEST_P(LayoutArrangement, ChildrenLineUp) {
    const ArrangeCase& c = GetParam();
    LayoutGroup group;
    group.direction = c.direction;
    group.childAlignment = c.alignment;
    group.padding = c.padding;
    group.spacing = 20;
    const std::vector<UIRect> out = group.Arrange({{0, 0}, {600, 200}}, c.children);
    // Fatal on purpose: the loop indexes both lists by the same i.
    ASSERT_EQ(out.size(), c.expected.size());
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_FLOAT_EQ(out[i].min.x, c.expected[i].min.x) << "child " << i;
        EXPECT_FLOAT_EQ(out[i].min.y, c.expected[i].min.y) << "child " << i;
        EXPECT_FLOAT_EQ(out[i].size.x, c.expected[i].size.x) << "child " << i;
        EXPECT_FLOAT_EQ(out[i].size.y, c.expected[i].size.y) << "child " << i;
    }
}

// RowCentred needs 3 * 100 + 2 * 20 = 340 units, so it starts at (600 - 340) / 2 = 130 and steps
// by 120. Upper alignment measures from the top: a child 50 high starts at y = 200 - 50 = 150. A
// column also goes down from the top, its first child at 200 - 60 = 140 and the next at 140 - 20 -
// 40 = 80. The filling child gets 200 - 20 - 20 = 160, whatever its own height of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutArrangement,
    testing::Values(
        ArrangeCase{"RowFromTheUpperLeft", LayoutDirection::Horizontal, TextAnchor::UpperLeft, {0, 0, 0, 0},
                    {{{100, 50}}, {{150, 80}}}, {{{0, 150}, {100, 50}}, {{120, 120}, {150, 80}}}},
        ArrangeCase{"RowCentred", LayoutDirection::Horizontal, TextAnchor::MiddleCenter, {0, 0, 0, 0},
                    {{{100, 100}}, {{100, 100}}, {{100, 100}}}, {{{130, 50}, {100, 100}}, {{250, 50}, {100, 100}}, {{370, 50}, {100, 100}}}},
        ArrangeCase{"RowToTheLowerRightInsidePadding", LayoutDirection::Horizontal, TextAnchor::LowerRight, {10, 30, 5, 15},
                    {{{100, 50}}}, {{{470, 15}, {100, 50}}}},
        ArrangeCase{"RowChildFillingTheThickness", LayoutDirection::Horizontal, TextAnchor::UpperLeft, {10, 10, 20, 20},
                    {{{100, 0}, true}}, {{{10, 20}, {100, 160}}}},
        ArrangeCase{"ColumnTopToBottom", LayoutDirection::Vertical, TextAnchor::UpperCenter, {0, 0, 0, 0},
                    {{{200, 60}}, {{300, 40}}}, {{{200, 140}, {200, 60}}, {{150, 80}, {300, 40}}}},
        ArrangeCase{"ColumnCentredVertically", LayoutDirection::Vertical, TextAnchor::MiddleLeft, {0, 0, 0, 0},
                    {{{100, 60}}, {{100, 60}}}, {{{0, 110}, {100, 60}}, {{0, 30}, {100, 60}}}},
        ArrangeCase{"NoChildren", LayoutDirection::Horizontal, TextAnchor::MiddleCenter, {0, 0, 0, 0}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
