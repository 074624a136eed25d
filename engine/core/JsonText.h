#pragma once
// Reading JSON text from outside the game (assets, scripts, stored text) and quoting it back in
// messages. Both stay within a fixed nesting depth, so that no input can exhaust the stack.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

using Json = nlohmann::ordered_json;

class JsonText {
public:
    // Deeper nesting than any designed file needs is refused before parsing.
    static constexpr int kMaxDepth = 100;

    // Throws ContentError naming `file`, the line and column, and what is wrong: a syntax error, a
    // number beyond a double's range, or nesting deeper than kMaxDepth.
    static Json Parse(const std::string& file, const std::string& text);
    // The value as compact JSON of at most `limit` characters (longer: cut with "..."), for a message.
    static std::string Quote(const Json& value, size_t limit = 60);
};

}  // namespace engine
