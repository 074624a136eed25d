#pragma once
// Fills the numbered placeholders of a designed or translated text: "Level {0}" with 3 gives
// "Level 3"; "{{" and "}}" write a brace. A text whose placeholders are broken (a lone "{", a
// number with no argument) is shown as it is, after one warning for that text, rather than
// failing: a translator's typo must never take a screen down.
#include <fmt/args.h>
#include <fmt/format.h>

#include <string>
#include <string_view>

class TextFormat {
public:
    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return Apply(pattern, store);
    }

private:
    static std::string Apply(std::string_view pattern, const fmt::dynamic_format_arg_store<fmt::format_context>& args);
};
