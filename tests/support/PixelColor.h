#pragma once
// A colour read back from a drawn frame (0 to 255 a channel), printed as rgb(r, g, b), and the
// matcher that compares it with the expected one within a tolerance, channel by channel.
#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

namespace testing_support {

struct Rgb {
    int r, g, b;
};

inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

MATCHER_P2(NearColor, expected, tolerance, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

}  // namespace testing_support
