// Scene files: a scene either loads and plays a frame, or is refused with an error naming it.
#include "engine/core/Runtime.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "game/persistence/Prefs.h"
#include "tests/fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::TheGame();
    // Each input plays from empty progress.
    Prefs::UseStore(std::make_shared<engine::MemoryPrefsStore>());
    const std::string path = game.root.Write("scene.json", fuzz::Text(data, size));
    try {
        game.runtime.LoadScene(path);
        game.runtime.Frame(1.0f / 60.0f);
    } catch (const engine::ContentError& error) {
        fuzz::ExpectNamesInput(error, path);
    }
    return 0;
}
