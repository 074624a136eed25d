// Easing curves: every curve runs from 0 to 1, a few known values, and the overshoot of the back
// curves that the panels tune.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine::tween;

namespace {

// EveryEase runs over this list, so a curve left out of it is not tested for its ends.
constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc, Ease::InBack,     Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// In the order of the enumeration.
std::string NameOf(Ease ease) {
    static const char* names[] = {
        "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",   "InOutQuad",   "InCubic",
        "OutCubic",  "InOutCubic", "InQuart",   "OutQuart",     "InOutQuart", "InQuint", "OutQuint",    "InOutQuint",
        "InExpo",    "OutExpo",   "InOutExpo",  "InCirc",       "OutCirc",  "InOutCirc", "InBack",      "OutBack",
        "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
    // This compares only the two counts. Two names in the wrong order would still compile and
    // label the wrong curve.
    static_assert(std::size(names) == std::size(kAllEases), "one name per ease");
    // The enumerator's value is the index, so the enumeration must count up from 0 without gaps
    // and in the order of the names.
    return names[static_cast<int>(ease)];
}

// The parameter of the table, printed by name.
struct EaseCase {
    Ease ease;
};
void PrintTo(const EaseCase& c, std::ostream* os) { *os << NameOf(c.ease); }

std::vector<EaseCase> AllEaseCases() {
    std::vector<EaseCase> cases;
    for (Ease ease : kAllEases) cases.push_back({ease});
    return cases;
}

class EveryEase : public testing::TestWithParam<EaseCase> {};

// The ends are what a tween relies on to start without a jump and to land on its target, also for
// curves that leave the range from 0 to 1 on the way.
TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
    EXPECT_NEAR(Evaluate(GetParam().ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(GetParam().ease, 1.0f), 1.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, testing::ValuesIn(AllEaseCases()), [](const auto& info) { return NameOf(info.param.ease); });

struct KnownValue {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownValues) {
    // The values follow from the formulas. OutCubic at 0.5 is 1 - 0.5^3 = 0.875, InOutCubic at
    // 0.25 is 4 * 0.25^3 = 0.0625, and InExpo at 0.5 is 2^-5 = 0.03125. An In curve mirrors its
    // Out curve: InBounce at 0.5 is 1 - 0.765625 = 0.234375, and InElastic at 0.9 is 1 - 1.25 =
    // -0.25.
    const KnownValue cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, (kDefaultOvershoot + 1) / 8 - kDefaultOvershoot / 4},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},  // the first bounce touches the end
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

// The highest value of OutBack (the lowest of InBack, mirrored) over a fine sampling.
float Peak(Ease ease, float overshoot) {
    // The search starts from the far end of the curve's normal range, 0 for a maximum and 1 for a
    // minimum, so the first samples can replace it. Any ease other than OutBack is searched for
    // its minimum.
    float peak = ease == Ease::OutBack ? 0.0f : 1.0f;
    // With 30000 steps, sample 20000 falls on two thirds, where OutBack with an overshoot of 1
    // peaks.
    for (int i = 0; i <= 30000; ++i) {
        const float v = Evaluate(ease, i / 30000.0f, overshoot);
        peak = ease == Ease::OutBack ? std::max(peak, v) : std::min(peak, v);
    }
    return peak;
}

TEST(EaseTest, BackOvershootPeak) {
    // The customary overshoot goes 10 % past the end; the panels' overshoot of 1 goes 1/27 past it,
    // at two thirds of the way.
    EXPECT_NEAR(Peak(Ease::OutBack, kDefaultOvershoot), 1.1f, 1e-4f);
    EXPECT_NEAR(Peak(Ease::OutBack, 1.0f), 28.0f / 27.0f, 1e-5f);
    // With u = t - 1 the curve is 1 + 2u^3 + u^2. Its slope is zero at u = -1/3, which gives 1 -
    // 2/27 + 3/27 = 28/27.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 2.0f / 3.0f, 1.0f), 28.0f / 27.0f, 1e-6f);
    // InBack is OutBack turned round, so a peak of 1.1 becomes a dip to 1 - 1.1 = -0.1.
    EXPECT_NEAR(Peak(Ease::InBack, kDefaultOvershoot), -0.1f, 1e-4f);
}

}  // namespace
