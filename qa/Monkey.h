#pragma once
// The monkey run, a tool for testers: many random players (MonkeyScript), each played headless by
// the real `gatefall` command on a store of its own, with its trace, and held to MonkeyCheck.
// The players go round every ad setup: the simulated ads, and the local ad network playing each of
// its faults (its settings copied with `fault` set). Several games run at once.
//
//   monkey: 500 scripts (seed 1), 4 at a time, 612.4 s
//   monkey: 497 passed, 3 failed
//     Simulated: 70 passed, 2 failed
//     ...
//
// A failure prints the script's seed and ad setup, its faults, the script and the end of its
// trace, and keeps the script's folder (script.json, trace.jsonl, log.txt, data/) for a replay;
// `gatefall monkey --only SEED...` plays those scripts again.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

struct MonkeyOptions {
    std::filesystem::path gatefall;  // the game's command. Required.
    std::filesystem::path assets;    // the game's assets. Required.
    int scripts = 500;
    uint64_t seed = 1;                // the run's seed: script i plays seed * 1000003 + i
    std::vector<uint64_t> only;       // play only the scripts of these seeds
    int workers = 4;                  // games at once
    std::filesystem::path keep;       // every script's folder is kept here; empty: a temporary folder, failures kept
    std::ostream* out = nullptr;      // the report; standard output when null
};

// 0 when every script passed, 1 when one failed, 2 when the run could not be set up.
int RunMonkey(const MonkeyOptions& options);
