#include "engine/core/JsonText.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// "line L, column C" of a byte offset.
std::string LineAndColumn(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    const size_t line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
    const size_t lineStart = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
    const size_t column = offset - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Offset of the first bracket that opens one level too many, outside strings.
std::optional<size_t> FirstTooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonText::kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// The library's tree builder, keeping the place and text of the first error instead of throwing
// (a number out of range would otherwise come without its place).
class PlacedDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit PlacedDomParser(Json& root) : json_sax_dom_parser(root, false) {}
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        // `position` counts the characters read: the offending one is the last, or for a number
        // out of range the whole number is; point at its start.
        const size_t back = error.id == 406 ? token.size() : 1;
        position_ = position >= back ? position - back : 0;
        problem_ = error.what();
        return false;
    }
    size_t Position() const { return position_; }
    const std::string& Problem() const { return problem_; }

private:
    size_t position_ = 0;
    std::string problem_;
};

// Writes at most a few levels and stops once `out` is past `limit`: a value of any depth or size
// costs only what the message shows.
void QuoteInto(const Json& value, size_t limit, int depth, std::string& out) {
    if (out.size() > limit) return;
    if (!value.is_structured()) {
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    const bool object = value.is_object();
    out += object ? '{' : '[';
    if (depth >= 3 && !value.empty()) out += "...";
    else {
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (!first) out += ", ";
            first = false;
            if (object) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
            QuoteInto(*it, limit, depth + 1, out);
        }
    }
    out += object ? '}' : ']';
}

// Reads events up to the wanted top-level member and stops there; nothing is built.
class TopLevelMemberReader : public nlohmann::json_sax<Json> {
public:
    TopLevelMemberReader(const std::string& key, const std::vector<std::string>& endKeys) : key_(key), endKeys_(endKeys) {}
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool string(string_t& value) override {
        if (depth_ == 1 && wanted_) {
            found = value;
            return false;
        }
        return Value();
    }
    bool start_object(std::size_t) override {
        if (!Value()) return false;
        ++depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        // A document that is a list has no members.
        if (depth_ == 0 || !Value()) return false;
        ++depth_;
        return true;
    }
    bool end_object() override { return --depth_ > 0; }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool key(string_t& name) override {
        if (depth_ == 1 && std::find(endKeys_.begin(), endKeys_.end(), name) != endKeys_.end()) return false;
        wanted_ = depth_ == 1 && name == key_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        malformed = true;
        return false;
    }

    std::optional<std::string> found;
    bool malformed = false;

private:
    // A value other than the wanted text: the wanted member, if it was this one, is no text.
    bool Value() {
        if (depth_ == 1 && wanted_) return false;
        return true;
    }
    const std::string& key_;
    const std::vector<std::string>& endKeys_;
    int depth_ = 0;
    bool wanted_ = false;
};

}  // namespace

JsonText::Member JsonText::TopLevelText(const std::string& text, const std::string& key, const std::vector<std::string>& endKeys) {
    TopLevelMemberReader reader(key, endKeys);
    Json::sax_parse(text, &reader);
    return Member{reader.found, reader.malformed};
}

Json JsonText::Parse(const std::string& file, const std::string& text) {
    if (const auto at = FirstTooDeep(text))
        throw ContentError(file, LineAndColumn(text, *at),
                           "nested deeper than " + std::to_string(kMaxDepth) + " lists and objects");
    Json root;
    PlacedDomParser parser(root);
    if (Json::sax_parse(text, &parser)) return root;
    const size_t offset = parser.Position();
    // Drop the library's "[json.exception...] " prefix.
    std::string problem = parser.Problem();
    if (const auto at = problem.find("] "); at != std::string::npos) problem = problem.substr(at + 2);
    throw ContentError(file, LineAndColumn(text, offset), "malformed JSON (" + problem + ")");
}

std::string JsonText::Quote(const Json& value, size_t limit) {
    std::string text;
    QuoteInto(value, limit, 0, text);
    if (text.size() > limit) text = text.substr(0, limit > 3 ? limit - 3 : 0) + "...";
    return text;
}

}  // namespace engine
