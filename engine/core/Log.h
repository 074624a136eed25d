#pragma once
// The engine's log: four levels, one line each, tagged by the caller ("[LevelManager] ...").
// Debug lines (per-ball diagnostics) are off unless the lowest level is set to Debug.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Log, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Log, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... A> static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Debug)) Debug(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) { Info(std::string_view(fmt::format(f, std::forward<A>(a)...))); }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... a) { Warning(std::string_view(fmt::format(f, std::forward<A>(a)...))); }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) { Error(std::string_view(fmt::format(f, std::forward<A>(a)...))); }

    static void Write(LogLevel level, std::string_view message);
    // Replaces where lines go (tests capture them); an empty sink restores standard error.
    static Sink SetSink(Sink sink);
    // Lines below `lowest` are dropped (Log by default; Warning in benchmarks and the level validator).
    static void SetLevel(LogLevel lowest);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level(); }
};

}  // namespace engine
