#pragma once
// The gatefall command line.
#include <glm/vec4.hpp>

#include <optional>
#include <string>

namespace gatefall {

struct PlayOptions {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    unsigned seed = 0;
    std::optional<int> level;  // stored as the saved level index before the game starts
    std::optional<int> frameTimes;  // frames a frame-time summary
    std::string dataDir;  // empty: SDL's per-user folder
    std::string assets;   // empty: the game's own assets
    std::string trace;    // "-" for standard output
    std::string script;
    std::string screenshot;
    std::string language;  // empty: the device's language
    std::string scene = "scenes/main.json";  // the scene to start, in the assets
    std::optional<glm::vec4> safeArea;        // x, y, width, height in pixels; none: the whole screen
};

// "x,y,width,height" in pixels; nullopt when it is not four numbers with a positive size.
std::optional<glm::vec4> ParseSafeArea(const std::string& text);

struct ValidateOptions {
    std::optional<int> level;
    bool window = false;
    std::string trace;
    unsigned seed = 0;
    std::string assets;
    bool logLevelGiven = false;  // --log-level on the command line; else only warnings and errors show
};

struct PrefsDumpOptions {
    std::string dataDir;
};

// Checks a --language value: one of the device-language names ("German"); the message lists them.
std::string CheckLanguageName(const std::string& name);

// The folder of the game's assets: the given one, else the build tree's, else the installed one.
std::string ResolveAssetsFolder(const std::string& given, const char* argv0);

}  // namespace gatefall
