// Percentiles of frame times counted in bins 0.5 % wide: within a bin of the exact value.
#include "qa/FrameTimeHistogram.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Frames {
    const char* name;
    std::vector<double> seconds;  // added in this order
    double fraction;
    double exact;  // the value at that fraction
    friend void PrintTo(const Frames& frames, std::ostream* out) { *out << frames.name; }
};

class FrameTimePercentile : public testing::TestWithParam<Frames> {};

TEST_P(FrameTimePercentile, LiesWithinOneBinOfTheExactValue) {
    FrameTimeHistogram histogram;
    for (const double s : GetParam().seconds) histogram.Add(s);
    EXPECT_EQ(histogram.Count(), GetParam().seconds.size());
    const double found = histogram.Percentile(GetParam().fraction);
    EXPECT_GE(found, GetParam().exact);
    EXPECT_LE(found, GetParam().exact * 1.005 + 1e-12);
}

std::vector<double> HundredFramesWithOneSlow() {
    std::vector<double> seconds(99, 0.0001);
    seconds.insert(seconds.begin() + 40, 0.02);
    return seconds;
}

std::vector<double> TwoHundredFramesWithTwoSlow() {
    std::vector<double> seconds(198, 0.0001);
    seconds.push_back(0.016);
    seconds.push_back(0.05);
    return seconds;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTimePercentile,
    testing::Values(Frames{"OneFrame", {0.004}, 0.99, 0.004},
                    // 99 % of 100 frames are the 99 fast ones.
                    Frames{"OneSlowFrameInAHundred", HundredFramesWithOneSlow(), 0.99, 0.0001},
                    Frames{"OneSlowFrameIsTheMaximum", HundredFramesWithOneSlow(), 1.0, 0.02},
                    // The 198th of 200: still fast; the 199th is the first slow one.
                    Frames{"TwoSlowInTwoHundred", TwoHundredFramesWithTwoSlow(), 0.99, 0.0001},
                    Frames{"TwoSlowInTwoHundredAboveTheLastHalfPercent", TwoHundredFramesWithTwoSlow(), 0.995, 0.016},
                    Frames{"FasterThanTheFirstBin", {1e-8, 1e-8}, 0.5, 1e-6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameTimeHistogram, AnEmptyOneHasNoPercentile) { EXPECT_EQ(FrameTimeHistogram().Percentile(0.99), 0.0); }

}  // namespace
