#include "app/SoakCommand.h"

#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/platform/DataFolderError.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "qa/Soak.h"

#include <iostream>

namespace gatefall {

int RunSoakCommand(const SoakCommandOptions& options) {
    RegisterAllTypes();
    // The summary and the saves: the game's own log lines would bury them (warnings and errors
    // still show), unless asked for with --log-level.
    const engine::ScopedLogLevel quiet(engine::LogLevel::Warning, options.logLevelGiven);
    const engine::ScopedAudioDevice audio(engine::AudioMode::Silent);

    SoakOptions soak;
    soak.runtime = options.runtime;
    soak.levels = options.levels;
    soak.addSystems = AddGameSystems;
    try {
        // On disk only when asked: a soak otherwise leaves no trace and needs no folder.
        if (options.dataDir.empty()) {
            soak.store = std::make_shared<engine::MemoryPrefsStore>();
        } else {
            soak.store = std::make_shared<engine::SqlitePrefsStore>(options.dataDir);
            soak.reportSaves = true;
        }
    } catch (const engine::DataFolderError& error) {
        std::cerr << "gatefall: " << error.what() << "\n";
        return 2;
    }
    return RunSoak(soak);
}

}  // namespace gatefall
