// The --window-size option: two whole numbers with an x between, each from 1 to 8192.
#include "app/Options.h"

#include <gmock/gmock.h>

namespace {

// Feeds a table of texts to gatefall::ParseWindowSize and compares each result with the size it
// should give, or with std::nullopt where the text must be refused. Each row becomes one test,
// named after its first field.
struct WindowSizeCase {
    const char* name;
    const char* text;
    std::optional<glm::ivec2> expected;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name when a
// test fails, instead of the raw bytes of the struct.
void PrintTo(const WindowSizeCase& c, std::ostream* os) { *os << c.name; }

class WindowSizeOption : public testing::TestWithParam<WindowSizeCase> {};

TEST_P(WindowSizeOption, ReadsASizeOrRejectsIt) { EXPECT_EQ(gatefall::ParseWindowSize(GetParam().text), GetParam().expected); }

// Largest and TooLarge sit on either side of the limit: 8192 passes and 8193 does not. Trailing
// begins with a valid 540x960, so a parser that stops after the second number would fail it.
INSTANTIATE_TEST_SUITE_P(Cases, WindowSizeOption,
                         testing::Values(WindowSizeCase{"TallPhone", "540x1170", glm::ivec2{540, 1170}},
                                         WindowSizeCase{"Landscape", "960x540", glm::ivec2{960, 540}},
                                         WindowSizeCase{"Largest", "8192x8192", glm::ivec2{8192, 8192}},
                                         WindowSizeCase{"TooLarge", "8193x100", std::nullopt},
                                         WindowSizeCase{"Zero", "0x960", std::nullopt},
                                         WindowSizeCase{"Negative", "540x-960", std::nullopt},
                                         WindowSizeCase{"OneNumber", "540", std::nullopt},
                                         WindowSizeCase{"Comma", "540,960", std::nullopt},
                                         WindowSizeCase{"Fraction", "540.5x960", std::nullopt},
                                         WindowSizeCase{"Trailing", "540x960x2", std::nullopt},
                                         WindowSizeCase{"Overflow", "99999999999x960", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
