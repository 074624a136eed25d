// Ear clipping of designer outlines: the triangles cover the outline exactly, whatever its
// winding, concave corners or straight-through points.
#include "engine/render/PolygonTriangulator.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::PolygonTriangulator;

namespace {

// Checks triangulation by area: the triangles' signed areas must each be positive and add up to
// the outline's own area, found separately here by the shoelace formula. In that formula j trails
// i and starts at the last point, so the closing edge is counted; the unit square sums to 2,
// halved to 1. Taking the absolute value makes clockwise and counter-clockwise outlines compare
// alike.
float Area(const std::vector<glm::vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return std::abs(a) * 0.5f;
}

// Keeps its sign: positive for counter-clockwise corners, negative for clockwise, zero when they
// lie on a line.
float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

TEST(PolygonTriangulatorTest, TrianglesCoverTheOutlineCounterClockwise) {
    const struct {
        const char* what;
        std::vector<glm::vec2> outline;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"funnel (concave)", {{-2, 1}, {2, 1}, {1.2f, -1}, {0, 0.2f}, {-1.2f, -1}}},
        {"U shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"square with a point halfway along a side", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}},
    };
    for (const auto& c : cases) {
        const std::vector<uint32_t> t = PolygonTriangulator::Triangulate(c.outline);
        ASSERT_FALSE(t.empty()) << c.what;
        // Whole triples keep t[i + 2] in range below.
        ASSERT_EQ(t.size() % 3, 0u) << c.what;
        // A simple outline of n points needs at most n - 2 triangles; fewer are allowed, since a
        // point halfway along a side may be dropped.
        EXPECT_LE(t.size() / 3, c.outline.size() - 2) << c.what;
        float covered = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            const float a = TriangleArea(c.outline[t[i]], c.outline[t[i + 1]], c.outline[t[i + 2]]);
            EXPECT_GT(a, 0) << c.what << ": triangle " << i / 3 << " is not counter-clockwise";
            covered += a;
        }
        EXPECT_NEAR(covered, Area(c.outline), 1e-4) << c.what;
    }
}

TEST(PolygonTriangulatorTest, TooFewOrDegeneratePointsGiveNoTriangles) {
    EXPECT_TRUE(PolygonTriangulator::Triangulate({}).empty());
    EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
}

}  // namespace
