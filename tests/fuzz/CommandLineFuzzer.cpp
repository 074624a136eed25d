// The command line (one argument a line): it either reads into options the game can run with, or
// is answered with one message naming what is wrong and exit code 2.
#include "app/CommandLine.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <sstream>

namespace {

std::vector<std::string> Arguments(const std::string& text) {
    // The program's name takes the place of argv[0], so even an empty input gives one argument.
    // Empty lines count: "a", an empty line and "b" give three more.
    std::vector<std::string> arguments{"gatefall"};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) arguments.push_back(line);
    return arguments;
}

void ExpectRunnable(const gatefall::Command& command) {
    const auto& play = command.play;
    // An option that was not given is not checked. The finite test comes first because NaN would
    // pass the comparison with zero.
    if (play.seconds && (!std::isfinite(*play.seconds) || *play.seconds < 0)) fuzz::Finding("a run that never ends by --seconds");
    if (play.frames && *play.frames < 0) fuzz::Finding("a run of negative --frames");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> arguments = Arguments(fuzz::Text(data, size));
    // The pointers lead into `arguments`, which must stay unchanged until Parse is done. An
    // argument with a zero byte inside ends there for a reader of C strings.
    std::vector<const char*> argv;
    for (const auto& a : arguments) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const gatefall::Command command = gatefall::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), out, err);
    // Three outcomes: a command to run leaves the error stream empty, exit code 2 needs a message
    // that starts with the program's name, and any other answer must exit with 0.
    if (command.kind != gatefall::Command::Kind::Answered) {
        ExpectRunnable(command);
        if (!err.str().empty()) fuzz::Finding("a command line that runs printed an error: " + err.str());
    } else if (command.exitCode == 2) {
        if (err.str().rfind("gatefall: ", 0) != 0) fuzz::Finding("a refused command line without its message: " + err.str());
    } else if (command.exitCode != 0) {
        fuzz::Finding("an answered command line exits with " + std::to_string(command.exitCode));
    }
    return 0;
}
