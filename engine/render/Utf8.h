#pragma once
// UTF-8 text to code points, for laying out text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    static constexpr uint32_t kReplacement = 0xFFFD;
    // Bad or cut-off sequences come out as one U+FFFD each, so text is never lost silently.
    static std::vector<uint32_t> Decode(std::string_view text);
    // The code point that starts at byte `at` (below text.size()), moving `at` past it; a bad
    // sequence gives U+FFFD and moves one byte.
    static uint32_t Next(std::string_view text, size_t& at);
    // The text with each bad byte written as U+FFFD, so that every library reading it (shaping,
    // breaking, bidi) sees the same characters; valid text comes back unchanged.
    static std::string Sanitized(std::string_view text);
};

}  // namespace engine
