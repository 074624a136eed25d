/*
 * Parses the command line, applies the log level before any command runs, and hands over to the
 * tool or play session that the kind names, returning its exit code. A line the parser has already
 * answered returns the parser's code.
 */
#include "app/Game.h"

#include "app/CommandLine.h"
#include "app/PlaySession.h"
#include "app/ValidateLevelsCommand.h"
#include "qa/PrefsDump.h"

#include <iostream>

namespace gatefall {

int RunGame(int argc, char** argv) {
    Command command = CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (command.logLevel) engine::Log::SetLevel(*command.logLevel);
    switch (command.kind) {
        case Command::Kind::Answered: return command.exitCode;
        case Command::Kind::PrefsDump: return RunPrefsDump(command.dump.dataDir, std::cout, std::cerr);
        case Command::Kind::ValidateLevels:
            command.validate.assets = ResolveAssetsFolder(command.validate.assets, argv[0]);
            return RunValidateLevels(command.validate);
        case Command::Kind::Play:
            command.play.assets = ResolveAssetsFolder(command.play.assets, argv[0]);
            return RunPlay(command.play);
    }
    // Reached only if the kind matches no case above.
    return 2;
}

}  // namespace gatefall
