// The --safe-area option: four numbers with commas, a positive size, nothing else.
#include "app/Options.h"

#include <gmock/gmock.h>

namespace {

// One row of the table. The test body parses text and compares the result with expected, where
// nullopt means that the text must be refused; name labels the row in the test's name and in
// failure messages.
struct OptionCase {
    const char* name;
    const char* text;
    std::optional<glm::vec4> expected;
};
// GoogleTest finds this overload by the argument's type and prints the row's name instead of the
// struct's raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class SafeAreaOption : public testing::TestWithParam<OptionCase> {};

TEST_P(SafeAreaOption, ReadsARectangleOrRejectsIt) { EXPECT_EQ(gatefall::ParseSafeArea(GetParam().text), GetParam().expected); }

// Accepted rows show that fractions are kept. "0,0,0,900" is four readable numbers and fails only
// on its zero width. Names become part of the test names, so they must be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SafeAreaOption,
                         testing::Values(OptionCase{"Notch", "0,0,540,900", glm::vec4{0, 0, 540, 900}},
                                         OptionCase{"Fractions", "0.5,40,539.5,880", glm::vec4{0.5f, 40, 539.5f, 880}},
                                         OptionCase{"ThreeNumbers", "0,0,540", std::nullopt},
                                         OptionCase{"FiveNumbers", "0,0,540,900,1", std::nullopt},
                                         OptionCase{"Spaces", "0 0 540 900", std::nullopt},
                                         OptionCase{"NoWidth", "0,0,0,900", std::nullopt},
                                         OptionCase{"NegativeHeight", "0,0,540,-1", std::nullopt},
                                         OptionCase{"Words", "top,0,540,900", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
