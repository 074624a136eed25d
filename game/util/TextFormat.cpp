/*
 * Fills a text pattern through fmt after choosing plural forms by count. The steps run in a fixed
 * order: numbers in the format options are held against TextFormat::MaxWidth, each plural block
 * gives way to one of its forms, and fmt::vformat fills the placeholders left. The first two steps
 * return a problem as text, or nullopt when they find none; vformat throws. Apply turns each of
 * these failures into the same result, the pattern unchanged. Element N of counts must describe
 * argument N of args, since a block picks its form by the one and prints the other.
 */
#include "game/util/TextFormat.h"

#include "engine/core/Log.h"
#include "engine/platform/PluralRules.h"

#include <cctype>
#include <set>

namespace {

// The problem of one placeholder's format options (the text between ':' and '}'), or nothing.
std::optional<std::string> OptionsProblem(std::string_view options) {
    // A nested "{1}" gets its number from an argument, so the pattern alone cannot show how large
    // it is.
    if (options.find('{') != std::string_view::npos) return std::string("a width or precision taken from an argument");
    for (size_t i = 0; i < options.size();) {
        if (!std::isdigit(static_cast<unsigned char>(options[i]))) {
            ++i;
            continue;
        }
        // Changes only the wording of the message; widths and precisions share one limit.
        const bool precision = i > 0 && options[i - 1] == '.';
        size_t end = i;
        while (end < options.size() && std::isdigit(static_cast<unsigned char>(options[end]))) ++end;
        const std::string_view digits = options.substr(i, end - i);
        // A fill digit stands alone before an alignment sign and is no width.
        const bool fill = end - i == 1 && end < options.size() && (options[end] == '<' || options[end] == '>' || options[end] == '^');
        const size_t significant = digits.find_first_not_of('0');
        const std::string_view value = significant == std::string_view::npos ? "0" : digits.substr(significant);
        // The length test comes first, so stoi sees at most two digits and cannot overflow.
        // Leading zeros are already gone: "08" counts as 8.
        if (!fill && (value.size() > 2 || std::stoi(std::string(value)) > TextFormat::MaxWidth))
            return std::string(precision ? "a precision of " : "a width of ") + std::string(value) + " (at most " +
                   std::to_string(TextFormat::MaxWidth) + ")";
        i = end;
    }
    return std::nullopt;
}

// Reads "{N, plural, ...}" blocks and puts the chosen form in their place, "#" as "{N}".
class PluralChooser {
public:
    PluralChooser(std::string_view pattern, const std::vector<std::optional<double>>& counts) : text_(pattern), counts_(counts) {}

    // The pattern with every plural block chosen, or the problem of the first bad one.
    std::optional<std::string> Choose(std::string& out) {
        for (size_t i = 0; i < text_.size();) {
            // Escaped braces stay doubled, because vformat unescapes them later. Taken singly, the
            // second brace of "{{0, plural," would look like the start of a block.
            if (text_.compare(i, 2, "{{") == 0 || text_.compare(i, 2, "}}") == 0) {
                out.append(text_.substr(i, 2));
                i += 2;
                continue;
            }
            // IsPluralAt sets this to where the forms start, then Block moves it past the closing
            // brace, where the scan resumes.
            size_t end = i;
            std::optional<size_t> index;
            if (text_[i] == '{' && IsPluralAt(i, index, end)) {
                if (auto problem = Block(i, *index, end, out)) return problem;
                i = end;
                continue;
            }
            out += text_[i++];
        }
        return std::nullopt;
    }

private:
    void SkipSpaces(size_t& at) const {
        while (at < text_.size() && text_[at] == ' ') ++at;
    }

    // Whether "{N, plural," starts at `at`; `body` is then where its forms start.
    bool IsPluralAt(size_t at, std::optional<size_t>& index, size_t& body) const {
        size_t p = at + 1;
        const size_t digits = p;
        while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) ++p;
        // Two digits at most keep stoi within range. A plain "{0}" passes here and is turned down
        // at the missing comma.
        if (p == digits || p - digits > 2) return false;
        index = static_cast<size_t>(std::stoi(std::string(text_.substr(digits, p - digits))));
        SkipSpaces(p);
        if (p >= text_.size() || text_[p] != ',') return false;
        ++p;
        SkipSpaces(p);
        if (text_.compare(p, 6, "plural") != 0) return false;
        p += 6;
        SkipSpaces(p);
        if (p >= text_.size() || text_[p] != ',') return false;
        body = p + 1;
        return true;
    }

    // The forms from `at` to the block's closing brace; `at` ends past it.
    std::optional<std::string> Block(size_t start, size_t index, size_t& at, std::string& out) const {
        const std::string placeholder = "{" + std::to_string(index) + "}";
        if (index >= counts_.size() || !counts_[index])
            return placeholder + " chooses a plural form but is " + (index >= counts_.size() ? "not given" : "not a number");
        const double count = *counts_[index];
        const std::string category = engine::PluralRules::Category(count);
        std::optional<std::string_view> exact, byCategory, other;
        for (;;) {
            SkipSpaces(at);
            if (at < text_.size() && text_[at] == '}') {
                ++at;
                break;
            }
            const size_t selector = at;
            while (at < text_.size() && text_[at] != ' ' && text_[at] != '{' && text_[at] != '}') ++at;
            const std::string_view name = text_.substr(selector, at - selector);
            SkipSpaces(at);
            if (name.empty() || at >= text_.size() || text_[at] != '{')
                return "the plural block at character " + std::to_string(start + 1) + " needs \"form {text}\" pairs and a closing brace";
            const size_t open = ++at;
            int depth = 1;
            // Nested braces are counted so that a placeholder inside a form does not end it. The
            // loop stops one past the closing brace: for "{ab}" with open at 1, at ends at 4 and
            // the form has 4 - 1 - 1 = 2 characters.
            for (; at < text_.size() && depth > 0; ++at) {
                if (text_[at] == '{') ++depth;
                if (text_[at] == '}') --depth;
            }
            if (depth > 0)
                return "a form of the plural block at character " + std::to_string(start + 1) + " is not closed";
            const std::string_view form = text_.substr(open, at - 1 - open);
            // When a selector is repeated, the last form given for it wins.
            if (name.front() == '=') {
                if (name.substr(1) == FormatCount(count)) exact = form;
            } else if (name == category) {
                byCategory = form;
            }
            if (name == "other") other = form;
        }
        if (!other) return "the plural block at character " + std::to_string(start + 1) + " has no \"other\" form";
        // An exact match beats the category: with count 1, "=1 {a single coin} other {# coins}"
        // gives "a single coin", whatever category the language puts 1 in.
        const std::string_view chosen = exact ? *exact : byCategory ? *byCategory : *other;
        // With index 0, "# coins" becomes "{0} coins", and vformat writes the number. The form is
        // not scanned again for plural blocks.
        for (char c : chosen) {
            if (c == '#') out += placeholder;
            else out += c;
        }
        return std::nullopt;
    }

    // A whole count loses its decimals, so 3.0 becomes "3" and matches the selector "=3".
    static std::string FormatCount(double count) { return count == static_cast<long long>(count) ? std::to_string(static_cast<long long>(count)) : std::to_string(count); }

    std::string_view text_;
    // A reference, like the view above: the chooser must not outlive the pattern and counts it was
    // given.
    const std::vector<std::optional<double>>& counts_;
};

}  // namespace

std::optional<std::string> TextFormat::CheckBounds(std::string_view pattern) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') continue;
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            ++i;  // an escaped brace
            continue;
        }
        const size_t colon = pattern.find_first_of(":}", i + 1);
        // Without options there is no width to check; an unclosed brace is left for vformat to
        // report.
        if (colon == std::string_view::npos || pattern[colon] == '}') continue;
        // The options run to the brace that closes this placeholder, past nested ones.
        size_t end = colon + 1;
        for (int depth = 1; end < pattern.size() && depth > 0; ++end) {
            if (pattern[end] == '{') ++depth;
            if (pattern[end] == '}') --depth;
        }
        // end is one past the closing brace, so 2 is taken off for the colon and the brace: in
        // "{0:5}" colon is 2, end is 5, and the options are "5".
        if (auto problem = OptionsProblem(pattern.substr(colon + 1, end - colon - 2))) return problem;
        i = end - 1;
    }
    return std::nullopt;
}

std::string TextFormat::Apply(std::string_view pattern, const fmt::dynamic_format_arg_store<fmt::format_context>& args,
                              const std::vector<std::optional<double>>& counts) {
    // Once per text: a counter refreshes its label every frame of its animation.
    static std::set<std::string, std::less<>> reported;
    const auto showAsItIs = [&](const std::string& why) {
        // insert reports whether the pattern is new, which limits the warning to its first
        // failure, even if a later one has another cause.
        if (reported.insert(std::string(pattern)).second)
            engine::Log::Warning("[TextFormat] \"{}\" is shown as it is: {}", pattern, why);
        return std::string(pattern);
    };
    // Must come before vformat, which would pad the text to whatever width it is asked for.
    if (const auto problem = CheckBounds(pattern)) return showAsItIs("it asks for " + *problem);
    std::string chosen;
    // On a problem, chosen may hold half a text; it is dropped and the original pattern is shown.
    if (const auto problem = PluralChooser(pattern, counts).Choose(chosen)) return showAsItIs(*problem);
    try {
        // Throws format_error for, say, a placeholder whose argument is absent or whose options do
        // not suit its type.
        return fmt::vformat(chosen, args);
    } catch (const fmt::format_error& error) {
        return showAsItIs(std::string("its placeholders cannot be filled (") + error.what() + ")");
    }
}
