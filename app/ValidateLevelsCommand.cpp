#include "app/ValidateLevelsCommand.h"

#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "app/TraceWriter.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "qa/LevelValidator.h"

#include <iostream>
#include <memory>
#include <stdexcept>

namespace gatefall {

int RunValidateLevels(const ValidateOptions& options) {
    RegisterAllTypes();
    // One line per level: the game's own log lines would bury them (warnings still show), unless
    // asked for with --log-level.
    const engine::LogLevel before = engine::Log::Level();
    if (!options.logLevelGiven) engine::Log::SetLevel(engine::LogLevel::Warning);
    struct LogBack {
        engine::LogLevel level;
        ~LogBack() { engine::Log::SetLevel(level); }
    } logBack{before};
    // The runs are never heard.
    const engine::ScopedAudioDevice audio(engine::AudioMode::Silent);
    std::unique_ptr<engine::Platform> platform;
    if (options.window) platform = engine::Platform::Create({.headless = false});

    // Every run is traced: each starts with a fresh game at frame 0.
    std::unique_ptr<TraceWriter> trace;
    try {
        if (!options.trace.empty()) trace = std::make_unique<TraceWriter>(options.trace);
    } catch (const std::runtime_error& error) {
        std::cerr << "gatefall: " << error.what() << "\n";
        return 2;
    }

    ValidatorOptions validator;
    validator.assets = options.assets;
    if (options.level) validator.level = *options.level;
    validator.seed = options.seed;
    validator.addSystems = AddGameSystems;
    if (platform) validator.afterFrame = [&platform] { platform->WaitForNextFrame(); };
    const int result = RunLevelValidator(validator);
    // A trace that did not reach its file fails the run, whatever the levels did.
    if (trace && !trace->Close()) return result == 0 ? 1 : result;
    return result;
}

}  // namespace gatefall
