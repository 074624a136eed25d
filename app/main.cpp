/*
 * Passes the command line to RunGame, whose result becomes the exit code.
 */
#include "app/Game.h"

int main(int argc, char** argv) { return gatefall::RunGame(argc, argv); }
