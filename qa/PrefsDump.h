#pragma once
// `gatefall prefs dump [--data-dir DIR]`: every key of the store with its kind and value, the set
// texts as stored, for support and QA. Only looks: the folder and the store are left as found, no
// file is made (it works in a folder the user cannot write, and while a game runs there).
//
//   DefaultGameState (string):
//   [
//     ...
//   ]
//   Rated (int): 1
//
// A value spanning lines starts on the line after its key. Returns the exit code: 0, or 2 with a
// message naming the folder on `errors` when the folder holds no readable store.
#include <iosfwd>
#include <string>

// An empty dataDir means the game's per-user folder.
int RunPrefsDump(const std::string& dataDir, std::ostream& out, std::ostream& errors);
