// The designer-set ranges: which values their draws can give, and how they load from designer data.
#include "game/util/FloatRange.h"
#include "game/util/IntRange.h"

#include "engine/core/Errors.h"
#include "tests/game/util/RandomEnds.h"

#include <gmock/gmock.h>

#include <set>

using testing_support::SeedNextValue;

namespace {

// Checks what values the two range types can draw and how they load from JSON. Integer draws leave
// out the upper bound and float draws include it, so the integer test compares the exact set of
// drawn values, while the float test checks limits and then forces each end through SeedNextValue.
// Draws come from the shared state of engine::Random, which each drawing test seeds first. The
// loading test reuses one LoadContext, whose file name reappears in the error.
TEST(RangesTest, IntRangeNeverDrawsItsMax) {
    const struct {
        int32_t min, max;
        std::set<int32_t> drawn;
    } cases[] = {
        {1, 3, {1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 5, {5}},  // equal bounds give min
    };
    engine::Random::InitState(9);
    for (const auto& c : cases) {
        const IntRange range(c.min, c.max);
        EXPECT_EQ(range.Min(), c.min);
        EXPECT_EQ(range.Max(), c.max);
        std::set<int32_t> drawn;
        // The set comparison fails on a missing value as well as an extra one: for 1 and 3, a
        // drawn 3 would add an element to {1, 2}.
        for (int i = 0; i < 500; ++i) drawn.insert(range.RandomValue());
        EXPECT_EQ(drawn, c.drawn) << "IntRange(" << c.min << ", " << c.max << ")";
    }
}

TEST(RangesTest, FloatRangeDrawsBetweenItsBoundsBothIncluded) {
    const FloatRange range(1.0f, 3.0f);
    EXPECT_EQ(range.Min(), 1.0f);
    EXPECT_EQ(range.Max(), 3.0f);
    engine::Random::InitState(9);
    for (int i = 0; i < 1000; ++i) {
        const float value = range.RandomValue();
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 3.0f);
    }
    // Random sampling would hardly ever hit an end exactly, so it is forced. No other draw may
    // come between seeding and RandomValue(), or the forced value is used up.
    ASSERT_NO_FATAL_FAILURE(SeedNextValue(1.0f));
    EXPECT_EQ(range.RandomValue(), 3.0f) << "max itself can come out";
    ASSERT_NO_FATAL_FAILURE(SeedNextValue(0.0f));
    EXPECT_EQ(range.RandomValue(), 1.0f);
}

TEST(RangesTest, RangesLoadFromDesignerFieldsAndNameUnknownOnes) {
    engine::LoadContext context("panels/revive.json", nullptr);
    IntRange ints;
    engine::FieldCodec<IntRange>::Load(engine::Json::parse(R"({"min": 2, "max": 6})"), ints, context);
    EXPECT_EQ(ints.Min(), 2);
    EXPECT_EQ(ints.Max(), 6);

    FloatRange floats;
    engine::FieldCodec<FloatRange>::Load(engine::Json::parse(R"({"min": 0.5, "max": 1.5})"), floats, context);
    EXPECT_EQ(floats.Min(), 0.5f);
    EXPECT_EQ(floats.Max(), 1.5f);
    EXPECT_EQ(engine::FieldCodec<FloatRange>::Dump(floats), engine::Json::parse(R"({"min": 0.5, "max": 1.5})"));

    // The place gives the prefix of the reported path: "fields.cost" plus the unknown key makes
    // "fields.cost.maximum".
    engine::LoadPlace place(context, "fields.cost");
    try {
        engine::FieldCodec<IntRange>::Load(engine::Json::parse(R"({"min": 1, "maximum": 3})"), ints, context);
        FAIL() << "an unknown field must not load";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), "panels/revive.json");
        EXPECT_EQ(error.Place(), "fields.cost.maximum");
        EXPECT_THAT(error.Problem(), ::testing::HasSubstr("unknown field \"maximum\""));
    }
}

}  // namespace
