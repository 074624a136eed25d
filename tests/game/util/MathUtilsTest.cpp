// The math utilities: single-precision rounding with halves to even, the never-negative modulo,
// the tolerant comparison, Lerp from the larger end, rotations and the random draws at their ends.
#include "game/util/MathUtils.h"

#include "tests/game/util/RandomEnds.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

using Quarn::Utils::MathUtils;
using testing_support::SeedNextValue;

namespace {

struct RoundCase {
    float input;
    float expected;
};

TEST(MathUtilsTest, Round2decRoundsTheFloatProductWithHalvesToEven) {
    const RoundCase cases[] = {
        {0.125f, 0.12f},   // product 12.5: down to even
        {0.375f, 0.38f},   // product 37.5: up to even
        {-0.125f, -0.12f}, {-0.375f, -0.38f},
        {2.675f, 2.68f},   // 2.67499995f * 100 is exactly 267.5 in single precision (267.4999952 in double)
        {1.005f, 1.0f},    // likewise 100.5 exactly, to even 100
        {0.045f, 0.04f},   // 4.5 exactly, to even 4
        {0.135f, 0.14f},   // 13.500001: not a half, nearest
        {1.0f / 3.0f, 0.33f},
        {7.0f, 7.0f},
        {3e38f, 3e38f},    // the product overflows; such a value has no decimals to round
        {-FLT_MAX, -FLT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtils::Round2dec(c.input), c.expected) << "input " << c.input;
}

TEST(MathUtilsTest, Round6decRoundsTheFloatProductWithHalvesToEven) {
    const RoundCase cases[] = {
        {0.1234565f, 0.123456f},  // product 123456.5
        {0.0000025f, 0.000002f},  // 2.5
        {0.0000015f, 0.000002f},  // 1.5
        {1.0000005f, 1.0f},       // 1000000.5
        {0.0000035f, 0.000004f},  // 3.5
        {0.5f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtils::Round6dec(c.input), c.expected) << "input " << c.input;
}

TEST(MathUtilsTest, ModNeverGoesNegativeForAPositiveDivisor) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const struct {
        int32_t x, n, expected;
    } cases[] = {
        {7, 3, 1}, {-7, 3, 2}, {0, 3, 0}, {-1, 5, 4}, {3, 3, 0}, {-3, 3, 0}, {-8, 3, 1},
        {kMax - 1, kMax, kMax - 1},  // (x rem n) + n passes the int range on the way
        {kMin, kMax, kMax - 1},
        {kMin, -1, 0},               // a plain kMin % -1 traps
        {5, -3, -1}, {-5, -3, -2},   // a negative divisor gives results in n + 1 … 0
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtils::mod(c.x, c.n), c.expected) << "mod(" << c.x << ", " << c.n << ")";
}

TEST(MathUtilsTest, IsAlmostEqualWithinOneMillionth) {
    EXPECT_TRUE(MathUtils::IsAlmostEqual(1.0f, 1.0000005f));
    EXPECT_FALSE(MathUtils::IsAlmostEqual(1.0f, 1.00001f));
    EXPECT_TRUE(MathUtils::IsAlmostEqual(0.0f, -0.0f));
    EXPECT_FALSE(MathUtils::IsAlmostEqual(0.0f, 0.000001f)) << "the bound itself is not within";
    EXPECT_FALSE(MathUtils::IsAlmostEqual(0.0f, NAN));
}

TEST(MathUtilsTest, LerpClampsAndIsExactAtTheLargerEnd) {
    const struct {
        float a, b, t, expected;
    } cases[] = {
        {0, 10, 0.25f, 2.5f}, {10, 0, 0.25f, 7.5f},
        {0, 10, 2, 10}, {0, 10, -1, 0}, {10, 0, 2, 0}, {10, 0, -1, 10},
        {5, 5, 0.5f, 5},
        // a + (b - a) * t would give 0 here: b - a loses the 1 beside 1e8.
        {-1e8f, 1, 1, 1}, {1, -1e8f, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathUtils::Lerp(c.a, c.b, c.t), c.expected) << "Lerp(" << c.a << ", " << c.b << ", " << c.t << ")";
}

TEST(MathUtilsTest, RotationsTurnCounterClockwise) {
    const float root2 = std::sqrt(2.0f);
    const struct {
        glm::vec2 v;
        float degrees;
        glm::vec2 expected;
    } cases[] = {
        {{1, 0}, 90, {0, 1}}, {{1, 0}, 180, {-1, 0}}, {{0, 1}, 90, {-1, 0}}, {{1, 0}, -90, {0, -1}},
        {{1, 1}, 45, {0, root2}}, {{2, 3}, 0, {2, 3}}, {{2, 3}, 360, {2, 3}},
    };
    for (const auto& c : cases) {
        const glm::vec2 turned = MathUtils::RotateVector2(c.v, c.degrees);
        EXPECT_NEAR(turned.x, c.expected.x, 1e-5f) << c.degrees << " degrees";
        EXPECT_NEAR(turned.y, c.expected.y, 1e-5f) << c.degrees << " degrees";

        const glm::vec3 turned3 = MathUtils::RotateVector3ByZ({c.v, 5.0f}, c.degrees);
        EXPECT_EQ(glm::vec2(turned3), turned) << "x and y as in 2D";
        EXPECT_EQ(turned3.z, 5.0f) << "z stays";
    }
}

TEST(MathUtilsTest, UpdateVecReplacesOnlyItsComponent) {
    const glm::vec3 v3{1, 2, 3};
    EXPECT_EQ(MathUtils::UpdateVec3X(v3, 9), glm::vec3(9, 2, 3));
    EXPECT_EQ(MathUtils::UpdateVec3Y(v3, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(MathUtils::UpdateVec3Z(v3, 9), glm::vec3(1, 2, 9));
    const glm::vec2 v2{1, 2};
    EXPECT_EQ(MathUtils::UpdateVec2X(v2, 9), glm::vec2(9, 2));
    EXPECT_EQ(MathUtils::UpdateVec2Y(v2, 9), glm::vec2(1, 9));
}

TEST(MathUtilsTest, RandomNormalizedVectorIsAUnitVectorInTheFirstQuadrant) {
    engine::Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        const glm::vec2 v = MathUtils::GetRandomNormalizedVector2();
        ASSERT_GE(v.x, 0.0f);
        ASSERT_GE(v.y, 0.0f);
        ASSERT_NEAR(v.x * v.x + v.y * v.y, 1.0f, 1e-5f);
    }
    ASSERT_NO_FATAL_FAILURE(SeedNextValue(0.0f));
    EXPECT_EQ(MathUtils::GetRandomNormalizedVector2(), glm::vec2(0, 1));
    ASSERT_NO_FATAL_FAILURE(SeedNextValue(1.0f));
    EXPECT_EQ(MathUtils::GetRandomNormalizedVector2(), glm::vec2(1, 0));
}

TEST(MathUtilsTest, RandomBoolGivesBothAndRandomSignIsMinusOneForTrue) {
    engine::Random::InitState(11);
    std::vector<bool> bools;
    for (int i = 0; i < 200; ++i) bools.push_back(MathUtils::RandomBool());
    EXPECT_EQ(std::set<bool>(bools.begin(), bools.end()).size(), 2u);

    engine::Random::InitState(11);
    for (bool b : bools) ASSERT_EQ(MathUtils::RandomSign(), b ? -1 : 1);
}

TEST(MathUtilsTest, RandomChanceAtTheEndsOfTheDraw) {
    // The draw includes both ends: 0 must still fail when the draw is 0, 1 pass when it is 1.
    ASSERT_NO_FATAL_FAILURE(SeedNextValue(0.0f));
    EXPECT_FALSE(MathUtils::RandomChance(0.0f));
    ASSERT_NO_FATAL_FAILURE(SeedNextValue(1.0f));
    EXPECT_TRUE(MathUtils::RandomChance(1.0f));

    engine::Random::InitState(3);
    std::set<bool> halves;
    for (int i = 0; i < 500; ++i) {
        ASSERT_FALSE(MathUtils::RandomChance(0.0f));
        ASSERT_FALSE(MathUtils::RandomChance(-0.5f));
        ASSERT_TRUE(MathUtils::RandomChance(1.0f));
        halves.insert(MathUtils::RandomChance(0.5f));
    }
    EXPECT_EQ(halves.size(), 2u);
}

}  // namespace

// The camera helpers, on a real camera of a running scene: a 540 x 960 screen, orthographic size 5.
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/util/ExtensionMethods.h"
#include "tests/support/RuntimeFixture.h"

namespace {

class CameraHelpers : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        engine::GameObject* object = ActiveScene().CreateGameObject("Main Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        object->GetTransform().SetPosition({2, -3, -10});
        camera = object->AddComponent<engine::Camera>();
    }
    engine::Camera* camera = nullptr;
};

TEST_F(CameraHelpers, ScreenToWorldPositionAndOrthographicBounds) {
    // The screen centre is the camera's position; the top edge is orthographic size above it.
    const glm::vec2 centre = Quarn::Utils::MathUtils::ScreenToWorldPosition({270, 480}, *camera);
    EXPECT_NEAR(centre.x, 2.0f, 1e-4);
    EXPECT_NEAR(centre.y, -3.0f, 1e-4);
    const glm::vec2 topRight = Quarn::Utils::MathUtils::ScreenToWorldPosition({540, 960}, *camera);
    EXPECT_NEAR(topRight.x, 2.0f + 5.0f * 540.0f / 960.0f, 1e-4);
    EXPECT_NEAR(topRight.y, 2.0f, 1e-4);

    const Quarn::Utils::Bounds bounds = Quarn::Utils::GetOrthographicBounds(*camera);
    EXPECT_NEAR(bounds.size.x, 10.0f * 540.0f / 960.0f, 1e-4);
    EXPECT_NEAR(bounds.size.y, 10.0f, 1e-4);
    EXPECT_NEAR(bounds.size.z, 200.0f, 1e-4);
    EXPECT_NEAR(bounds.center.x, 2.0f, 1e-4);
}

}  // namespace
