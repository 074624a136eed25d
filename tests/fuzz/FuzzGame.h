#pragma once
// The whole game as the scene and template targets run it: every type and system, silent sound,
// quiet log, and an assets folder of the game's own into which each input is written.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

// The inputs' assets folder, removed when the program exits.
inline const AssetRoot& Root() {
    static const AssetRoot root;
    return root;
}

struct Game {
    Game() {
        gatefall::RegisterAllTypes();
        gatefall::AddGameSystems(runtime);
    }
    QuietLog log;
    const AssetRoot& root = Root();
    engine::ScopedAudioDevice audio{engine::AudioMode::Silent};
    engine::Runtime runtime{engine::RuntimeOptions{root.Path()}};
};

// The one game of a target's run, made at its first input and never destroyed. Destroyed in the
// program's exit it would tear its last scene down after the engine's own statics first used
// since (the lists of enabled cameras and renderers) were gone: every scene with a camera ended
// in a use after free. Each input's scene is still torn down, by the next input's load.
inline Game& TheGame() {
    static Game& game = *new Game;
    return game;
}

}  // namespace fuzz
