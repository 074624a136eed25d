#pragma once
// Fills the numbered placeholders of a designed or translated text: "Level {0}" with 3 gives
// "Level 3"; "{{" and "}}" write a brace. A text whose placeholders are broken (a lone "{", a
// number with no argument) is shown as it is, after one warning for that text, rather than
// failing: a translator's typo must never take a screen down.
//
// A count picks the plural form its language uses, written as translators know it from ICU:
//   "{0, plural, one {# ball} few {# balls} many {# balls} other {# balls}}"
// "#" is the count; "=0 {no balls}" matches one count exactly; "other" is required. The forms
// come from the current culture's plural rules (Russian: 1 ball, 3 balls, 5 balls each its own).
//
// Widths and precisions are at most MaxWidth ("{0:>8}", "{0:.2f}"): a cell asking for
// "{0:2147483647}" would otherwise make a string of two billion blanks. A width or precision
// taken from an argument ("{0:{1}}") is refused for the same reason.
#include <fmt/args.h>
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TextFormat {
public:
    static constexpr int MaxWidth = 64;

    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return Apply(pattern, store, {CountOf(args)...});
    }

    // What makes `pattern` unsafe to fill ("a width of 2147483647 (at most 64)"), or nothing.
    // Broken braces are not checked here: filling reports them.
    static std::optional<std::string> CheckBounds(std::string_view pattern);

private:
    // The argument as a count for choosing a plural form; nothing for text.
    template <class T>
    static std::optional<double> CountOf(const T& value) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return static_cast<double>(value);
        else return std::nullopt;
    }
    static std::string Apply(std::string_view pattern, const fmt::dynamic_format_arg_store<fmt::format_context>& args,
                             const std::vector<std::optional<double>>& counts);
};
