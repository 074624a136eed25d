#pragma once
// The gatefall command: parses the command line and runs the game or one of its tools.
namespace gatefall {
int RunGame(int argc, char** argv);
}
