// The smooth path the UI's particles fly along: it starts and ends on its end points, passes
// through every point between, is walked at an even speed, and stays finite on degenerate input.
#include "engine/tween/CatmullRomPath.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::tween::CatmullRomPath;

namespace {

struct PathCase {
    std::string name;
    std::vector<glm::vec3> points;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class CatmullRomPathTest : public testing::TestWithParam<PathCase> {};

constexpr int kSamples = 2000;

TEST_P(CatmullRomPathTest, StartsAndEndsOnItsEndPoints) {
    const CatmullRomPath path(GetParam().points, 10);
    const glm::vec3 first = GetParam().points.front(), last = GetParam().points.back();
    EXPECT_LT(glm::distance(path.PointAt(0.0f), first), 1e-4f);
    EXPECT_LT(glm::distance(path.PointAt(1.0f), last), 1e-3f);
    EXPECT_LT(glm::distance(path.PointAt(-0.5f), first), 1e-4f) << "fractions are clamped";
    EXPECT_LT(glm::distance(path.PointAt(1.5f), last), 1e-3f) << "fractions are clamped";
}

TEST_P(CatmullRomPathTest, PassesThroughEveryPointBetween) {
    const auto& points = GetParam().points;
    const CatmullRomPath path(points, 10);
    // Only the inner points are visited. Point i is the end of segment i - 1 and the start of
    // segment i, so both are checked and a gap between segments would show. A path of two points
    // has no inner point and skips the loop.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_LT(glm::distance(path.SegmentPoint(static_cast<int>(i) - 1, 1.0f), points[i]), 1e-4f) << "point " << i;
        EXPECT_LT(glm::distance(path.SegmentPoint(static_cast<int>(i), 0.0f), points[i]), 1e-4f) << "point " << i;
        // And the even-speed walk reaches it too.
        float closest = INFINITY;
        for (int s = 0; s <= kSamples; ++s)
            closest = std::min(closest, glm::distance(path.PointAt(static_cast<float>(s) / kSamples), points[i]));
        // Samples at even speed lie Length / 2000 apart, so the nearest is at most about half of
        // that from the point. The limit is four times as wide to allow for small unevenness: 0.1
        // on a path of length 100.
        EXPECT_LT(closest, path.Length() / kSamples * 2) << "point " << i;
    }
}

TEST_P(CatmullRomPathTest, EqualStepsCoverEqualLengths) {
    const CatmullRomPath path(GetParam().points, 10);
    constexpr int kSteps = 20, kFine = 50;
    // The length each of the 20 steps should cover; every step may differ from it by 5 %.
    const float even = path.Length() / kSteps;
    for (int s = 0; s < kSteps; ++s) {
        // The length walked in the step, measured finely (a chord would cut a bend short).
        float walked = 0;
        for (int f = 0; f < kFine; ++f) {
            // Fractions of the whole path: step 3 with f = 25 goes from (3 + 0.5) / 20 = 0.175 to
            // (3 + 0.52) / 20 = 0.176.
            const float a = (s + static_cast<float>(f) / kFine) / kSteps, b = (s + static_cast<float>(f + 1) / kFine) / kSteps;
            walked += glm::distance(path.PointAt(a), path.PointAt(b));
        }
        EXPECT_NEAR(walked, even, even * 0.05f) << "step " << s;
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, CatmullRomPathTest,
    testing::Values(PathCase{"StraightLine", {{0, 0, 0}, {100, 0, 0}}},
                    PathCase{"CoinArc", {{200, 300, 0}, {380, 560, 0}, {900, 1700, 0}}},
                    PathCase{"ArcDownwards", {{900, 1700, 0}, {500, 900, 0}, {200, 300, 0}}},
                    PathCase{"InDepth", {{0, 0, 0}, {1, 2, 3}, {4, 1, -2}, {6, 0, 0}}},
                    PathCase{"Zigzag", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}}}),
    [](const auto& info) { return info.param.name; });

// The length is zero here, so a fraction found by dividing by it would be NaN. The comparison is
// exact, and a NaN would fail it.
TEST(CatmullRomPathEdges, APathOfOneOrOfRepeatedPointsStaysOnThatPoint) {
    const glm::vec3 at{3, 4, 0};
    for (const std::vector<glm::vec3>& points : {std::vector<glm::vec3>{at}, std::vector<glm::vec3>{at, at, at}}) {
        const CatmullRomPath path(points, 10);
        EXPECT_EQ(path.Length(), 0.0f);
        for (float f : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(path.PointAt(f), at) << points.size() << " points at " << f;
    }
}

}  // namespace
