#pragma once
// The whole game as the scene and template targets run it: every type and system, silent sound,
// quiet log, and an assets folder of the game's own into which each input is written.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

struct Game {
    Game() {
        gatefall::RegisterAllTypes();
        gatefall::AddGameSystems(runtime);
    }
    QuietLog log;
    AssetRoot root;
    engine::ScopedAudioDevice audio{engine::AudioMode::Silent};
    engine::Runtime runtime{engine::RuntimeOptions{root.Path()}};
};

}  // namespace fuzz
