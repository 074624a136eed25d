#include "game/util/TextFormat.h"

#include "engine/core/Log.h"

#include <set>

std::string TextFormat::Apply(std::string_view pattern, const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& error) {
        // Once per text: a counter refreshes its label every frame of its animation.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(pattern)).second)
            engine::Log::Warning("[TextFormat] \"{}\" is shown as it is: its placeholders cannot be filled ({})",
                                 pattern, error.what());
        return std::string(pattern);
    }
}
