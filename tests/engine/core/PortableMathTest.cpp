// The portable sine, cosine and arc tangent agree with the C library's to within a float's
// rounding over the angles the game turns things by, in every quadrant and at the quarter turns
// where the range reduction switches.
#include "engine/core/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::PortableMath::Atan2;
using engine::PortableMath::Cos;
using engine::PortableMath::Sin;
using engine::PortableMath::SinCos;

namespace {

// A couple of float steps at the value's size (and at least one at 1, around zero).
float Tolerance(double exact) { return 2 * std::numeric_limits<float>::epsilon() * static_cast<float>(std::max(1.0, std::abs(exact))); }

TEST(PortableMath, SineAndCosineMatchTheLibraryAllAround) {
    for (float degrees = -1080; degrees <= 1080; degrees += 7.5f) {
        const float radians = degrees * 0.017453292f;
        float s, c;
        SinCos(radians, &s, &c);
        EXPECT_NEAR(s, std::sin(static_cast<double>(radians)), Tolerance(1)) << degrees << " degrees";
        EXPECT_NEAR(c, std::cos(static_cast<double>(radians)), Tolerance(1)) << degrees << " degrees";
        EXPECT_EQ(s, Sin(radians));
        EXPECT_EQ(c, Cos(radians));
    }
    EXPECT_EQ(Sin(0), 0.0f);
    EXPECT_EQ(Cos(0), 1.0f);
    EXPECT_TRUE(std::isnan(Sin(std::numeric_limits<float>::infinity())));
}

TEST(PortableMath, ArcTangentMatchesTheLibraryInEveryQuadrant) {
    const float values[] = {-1000, -3, -1, -0.4142f, -1e-3f, 0, 1e-3f, 0.4142f, 1, 3, 1000};
    for (const float y : values)
        for (const float x : values) {
            if (x == 0 && y == 0) continue;
            const double exact = std::atan2(static_cast<double>(y), static_cast<double>(x));
            EXPECT_NEAR(Atan2(y, x), exact, Tolerance(exact)) << "atan2(" << y << ", " << x << ")";
        }
    EXPECT_EQ(Atan2(0, 0), 0.0f);
}

}  // namespace
