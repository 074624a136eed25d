#pragma once
// Readable names for parameterized cases, as test names allow them (letters, digits and '_').
#include <string>

namespace testing_support {

class CaseName {
public:
    // 90 -> "90", 179.5f -> "179_5", -135 -> "Minus135".
    static std::string Number(float value);
};

}  // namespace testing_support
