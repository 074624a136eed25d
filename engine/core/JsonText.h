#pragma once
// Reading JSON text from outside the game (assets, scripts, stored text) and quoting it back in
// messages. Both stay within a fixed nesting depth, so that no input can exhaust the stack.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

class JsonText {
public:
    // Deeper nesting than any designed file needs is refused before parsing.
    static constexpr int kMaxDepth = 100;

    // Throws ContentError naming `file`, the line and column, and what is wrong: a syntax error, a
    // number beyond a double's range, or nesting deeper than kMaxDepth.
    static Json Parse(const std::string& file, const std::string& text);
    // The text of the document's top-level `key` member, read only as far as that member (a data
    // asset's "type" without building its fields), or none as soon as a top-level member named in
    // `endKeys` begins (a scene's "objects": such files have no `key`). `malformed` when the text
    // breaks off or is wrong before the answer is known; Parse then names the place.
    struct Member {
        std::optional<std::string> text;
        bool malformed = false;
    };
    static Member TopLevelText(const std::string& text, const std::string& key, const std::vector<std::string>& endKeys = {});
    // The value as compact JSON of at most `limit` characters (longer: cut with "..."), for a message.
    static std::string Quote(const Json& value, size_t limit = 60);
};

}  // namespace engine
