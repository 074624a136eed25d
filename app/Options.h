#pragma once
// The gatefall command line, as each subcommand gets it: resolved once (the assets folder found,
// the data folder worked out by the subcommand that uses it), and the runtime's part carried whole
// to whatever runs the game (the play session, the level validator and its attempts, the soak).
#include "engine/core/Runtime.h"
#include "engine/platform/LocalDateTime.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gatefall {

// --assets and --seed as given.
struct RuntimeArguments {
    std::string assets;  // empty: the game's own assets
    uint32_t seed = 0;

    // The runtime they ask for; the assets folder is the given one, else the build tree's, else
    // the installed one.
    engine::RuntimeOptions Resolve(const char* argv0) const;
};

struct PlayOptions {
    bool headless = false;
    bool developer = false;  // switches developer mode on and stores it (the developer panel's level slider shows)
    std::optional<long> frames;
    std::optional<double> seconds;
    engine::RuntimeOptions runtime;
    std::optional<int> level;  // stored as the saved level index before the game starts
    std::optional<int> frameTimes;  // frames a frame-time summary
    std::string screenEffects = "shipped";  // "shipped", "all" (every effect on) or "off"
    std::string dataDir;  // empty: SDL's per-user folder
    std::string trace;    // "-" for standard output
    std::string script;
    std::string screenshot;
    std::string language;  // empty: the device's language
    std::string scene = "scenes/main.json";  // the scene to start, in the assets
    std::optional<glm::vec4> safeArea;        // x, y, width, height in pixels; none: the whole screen
    std::optional<glm::ivec2> windowSize;     // window points (the screen's pixels headless); none: 540 x 960
    std::optional<engine::LocalDateTime> clock;  // the local date and time the game sees; none: the system's
    bool reviewFails = false;  // the stand-in store review service answers every request with a failure
    std::string printLayout;   // a text whose layout is printed (LayoutPrinter.h); the run then ends
};

// "x,y,width,height" in pixels; nullopt when it is not four numbers with a positive size.
std::optional<glm::vec4> ParseSafeArea(const std::string& text);
// "widthxheight" in window points, each from 1 to 8192; nullopt otherwise.
std::optional<glm::ivec2> ParseWindowSize(const std::string& text);

struct ValidateOptions {
    std::optional<int> level;
    int plays = 200;
    std::string json;
    std::string plot;
    bool window = false;
    std::string trace;
    engine::RuntimeOptions runtime;
    bool logLevelGiven = false;  // --log-level on the command line; else only warnings and errors show
};

struct SoakCommandOptions {
    int levels = 1000;
    engine::RuntimeOptions runtime;
    std::string dataDir;  // empty: an in-memory store
    bool logLevelGiven = false;  // as for the validator
};

struct MonkeyCommandOptions {
    int scripts = 500;
    uint64_t seed = 1;
    std::vector<uint64_t> only;  // the seeds of the scripts to play; empty: --scripts from --seed
    int workers = 4;
    std::string keep;  // empty: a temporary folder that keeps only the failing scripts
    std::string assets;  // resolved: the game's assets
};

struct PrefsDumpOptions {
    std::string dataDir;  // empty: SDL's per-user folder
};

// Checks a --language value: one of the device-language names ("German"); the message lists them.
std::string CheckLanguageName(const std::string& name);

// The folder of the store: the given one, else SDL's per-user folder (created if missing).
// Throws engine::DataFolderError when SDL has none.
std::filesystem::path ResolveDataFolder(const std::string& given);

}  // namespace gatefall
