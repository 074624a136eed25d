#include "app/ValidateLevelsCommand.h"

#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "app/TraceWriter.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/platform/Platform.h"
#include "qa/LevelValidator.h"
#include "qa/PlayPool.h"
#include "qa/QaTypes.h"

#include <iostream>
#include <memory>
#include <stdexcept>

namespace gatefall {

int RunValidateLevels(const ValidateOptions& options) {
    RegisterAllTypes();
    RegisterQaTypes();
    // One line per level: the game's own log lines would bury them (warnings still show), unless
    // asked for with --log-level.
    const engine::ScopedLogLevel quiet(engine::LogLevel::Warning, options.logLevelGiven);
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
    validator.runtime = options.runtime;
    if (options.level) validator.level = *options.level;
    validator.plays = options.plays;
    validator.json = options.json;
    validator.plot = options.plot;
    // Every run in this process when its frames are shown or its events traced to one file.
    validator.workers = platform || trace ? 1 : PlayPool::AvailableProcessors();
    validator.addSystems = AddGameSystems;
    if (platform) validator.afterFrame = [&platform] { platform->WaitForNextFrame(); };
    const int result = RunLevelValidator(validator);
    // A trace that did not reach its file fails the run, whatever the levels did.
    if (trace && !trace->Close()) return result == 0 ? 1 : result;
    return result;
}

}  // namespace gatefall
