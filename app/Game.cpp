/*
 * Runs one gatefall command from start to exit code: the log sink is set, the command line parsed,
 * the log level applied, and the options handed to the command they belong to.
 */
#include "app/Game.h"

#include "app/CommandLine.h"
#include "app/MonkeyCommand.h"
#include "app/PlaySession.h"
#include "app/PrefsDumpCommand.h"
#include "app/SoakCommand.h"
#include "app/ValidateLevelsCommand.h"
#include "engine/platform/ConsoleLog.h"

#include <iostream>

namespace gatefall {

int RunGame(int argc, char** argv) {
    // Set before parsing, so that a line logged from here on reaches the console.
    engine::Log::SetSink(engine::ConsoleLogSink());
    Command command = CommandLine::Parse(argc, argv, std::cout, std::cerr);
    // Without --log-level the level is left alone, and the command may choose its own.
    if (command.logLevel) engine::Log::SetLevel(*command.logLevel);
    switch (command.kind) {
        case Command::Kind::Answered: return command.exitCode;
        case Command::Kind::Play: return RunPlay(command.play);
#ifndef __EMSCRIPTEN__
        case Command::Kind::PrefsDump: return RunPrefsDumpCommand(command.dump);
        case Command::Kind::ValidateLevels: return RunValidateLevels(command.validate);
        case Command::Kind::Soak: return RunSoakCommand(command.soak);
        case Command::Kind::Monkey: return RunMonkeyCommand(command.monkey);
#else
        // The page plays; the testers' tools are left out of its download.
        default: std::cerr << "gatefall: the prefs, validate-levels, soak and monkey commands run on the desktop only\n"; return 2;
#endif
    }
    return 2;
}

}  // namespace gatefall
