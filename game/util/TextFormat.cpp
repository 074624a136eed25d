#include "game/util/TextFormat.h"

#include "engine/core/Log.h"

#include <cctype>
#include <set>

namespace {

// The problem of one placeholder's format spec (the text between ':' and '}'), or nothing.
std::optional<std::string> SpecProblem(std::string_view spec) {
    if (spec.find('{') != std::string_view::npos) return std::string("a width or precision taken from an argument");
    for (size_t i = 0; i < spec.size();) {
        if (!std::isdigit(static_cast<unsigned char>(spec[i]))) {
            ++i;
            continue;
        }
        const bool precision = i > 0 && spec[i - 1] == '.';
        size_t end = i;
        while (end < spec.size() && std::isdigit(static_cast<unsigned char>(spec[end]))) ++end;
        const std::string_view digits = spec.substr(i, end - i);
        // A fill digit stands alone before an alignment sign and is no width.
        const bool fill = end - i == 1 && end < spec.size() && (spec[end] == '<' || spec[end] == '>' || spec[end] == '^');
        const size_t significant = digits.find_first_not_of('0');
        const std::string_view value = significant == std::string_view::npos ? "0" : digits.substr(significant);
        if (!fill && (value.size() > 2 || std::stoi(std::string(value)) > TextFormat::MaxWidth))
            return std::string(precision ? "a precision of " : "a width of ") + std::string(value) + " (at most " +
                   std::to_string(TextFormat::MaxWidth) + ")";
        i = end;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TextFormat::CheckBounds(std::string_view pattern) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') continue;
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            ++i;  // an escaped brace
            continue;
        }
        const size_t colon = pattern.find_first_of(":}", i + 1);
        if (colon == std::string_view::npos || pattern[colon] == '}') continue;
        // The spec runs to the brace that closes this placeholder, past nested ones.
        size_t end = colon + 1;
        for (int depth = 1; end < pattern.size() && depth > 0; ++end) {
            if (pattern[end] == '{') ++depth;
            if (pattern[end] == '}') --depth;
        }
        if (auto problem = SpecProblem(pattern.substr(colon + 1, end - colon - 2))) return problem;
        i = end - 1;
    }
    return std::nullopt;
}

std::string TextFormat::Apply(std::string_view pattern, const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
    // Once per text: a counter refreshes its label every frame of its animation.
    static std::set<std::string, std::less<>> reported;
    const auto showAsItIs = [&](const std::string& why) {
        if (reported.insert(std::string(pattern)).second)
            engine::Log::Warning("[TextFormat] \"{}\" is shown as it is: {}", pattern, why);
        return std::string(pattern);
    };
    if (const auto problem = CheckBounds(pattern)) return showAsItIs("it asks for " + *problem);
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& error) {
        return showAsItIs(std::string("its placeholders cannot be filled (") + error.what() + ")");
    }
}
