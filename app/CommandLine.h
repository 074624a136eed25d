#pragma once
// The gatefall command line: what to run and with which options, or the exit code of a command
// line that was answered at once (help, version, an error, each already printed). Each command's
// options come resolved: the assets folder found, --assets and --seed as the runtime's options.
#include "app/Options.h"
#include "engine/core/Log.h"

#include <optional>
#include <ostream>

namespace gatefall {

struct Command {
    enum class Kind { Play, PrefsDump, ValidateLevels, Soak, Monkey, Answered };
    Kind kind = Kind::Answered;
    int exitCode = 0;  // for Answered: 0 after help or version, 2 after an error
    std::optional<engine::LogLevel> logLevel;
    PlayOptions play;
    ValidateOptions validate;
    SoakCommandOptions soak;
    MonkeyCommandOptions monkey;
    PrefsDumpOptions dump;
};

class CommandLine {
public:
    // Help and version go to `out`, errors (one line naming the option) to `err`.
    static Command Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace gatefall
