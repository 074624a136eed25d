// The screen's safe area: the whole screen until a notch is simulated, and a simulated one never
// reaches past the screen's edges.
#include "engine/platform/Screen.h"
#include "engine/ui/ScreenSafeArea.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Sets a simulated safe area, or leaves it unset, and compares the reported rectangle with the
// expected one on the default 540 x 960 screen. Rectangles are x, y, width and height in pixels.
struct SafeCase {
    const char* name;
    std::optional<glm::vec4> set;
    glm::vec4 expected;
};
void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.name; }

class SafeArea : public testing::TestWithParam<SafeCase> {
protected:
    void SetUp() override { Screen::ResetToDefault(); }
    // The simulated area is shared static state and would otherwise carry over into the next case.
    void TearDown() override { ScreenSafeArea::Reset(); }
};

TEST_P(SafeArea, IsInsideTheScreen) {
    if (GetParam().set) ScreenSafeArea::Set(*GetParam().set);
    EXPECT_EQ(ScreenSafeArea::IsSet(), GetParam().set.has_value());
    EXPECT_EQ(ScreenSafeArea::Rect(), GetParam().expected);
}

// Clipping works on edges: -20 + 600 = 580 is cut to 540 and 30 + 1000 = 1030 to 960, leaving 540
// x 930 from (0, 30). Wholly outside, the width becomes 0 while the height stays 100.
INSTANTIATE_TEST_SUITE_P(Cases, SafeArea,
                         testing::Values(SafeCase{"WholeScreenByDefault", std::nullopt, {0, 0, 540, 960}},
                                         SafeCase{"ANotchAtTheTop", glm::vec4{0, 0, 540, 900}, {0, 0, 540, 900}},
                                         SafeCase{"BarsTopAndBottom", glm::vec4{0, 40, 540, 860}, {0, 40, 540, 860}},
                                         SafeCase{"ClippedToTheScreen", glm::vec4{-20, 30, 600, 1000}, {0, 30, 540, 930}},
                                         SafeCase{"WhollyOffScreenIsEmpty", glm::vec4{600, 0, 100, 100}, {540, 0, 0, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
