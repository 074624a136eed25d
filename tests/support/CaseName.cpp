/*
 * Builds on fmt's shortest text for the float, exponent included: 1e+20 gives "1e20" and 1e-07
 * gives "1eMinus07".
 */
#include "tests/support/CaseName.h"

#include <fmt/format.h>

namespace testing_support {

std::string CaseName::Number(float value) {
    std::string text = fmt::format("{}", value);
    std::string name;
    for (char c : text) {
        if (c == '-') name += "Minus";
        else if (c == '.') name += '_';
        else if (c == '+') continue;
        else name += c;
    }
    return name;
}

}  // namespace testing_support
