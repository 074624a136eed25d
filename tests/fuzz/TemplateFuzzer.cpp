// Template files: a template either loads and makes a working copy, or is refused with an error
// naming it.
#include "engine/core/AssetStore.h"
#include "engine/core/Runtime.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "game/persistence/Prefs.h"
#include "tests/fuzz/FuzzGame.h"
#include "engine/core/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::TheGame();
    // Each input plays from empty progress.
    Prefs::UseStore(std::make_shared<engine::MemoryPrefsStore>());
    static const std::string empty = game.root.Write("empty.json", R"({"objects": []})");
    const std::string path = game.root.Write("template.json", fuzz::Text(data, size));
    // Each input is read afresh, not taken from the store's cache, into a scene of its own.
    game.runtime.LoadScene(empty);
    game.runtime.Assets().Clear();
    try {
        engine::TemplateRef made = game.runtime.Assets().LoadTemplate(path);
        if (!made) fuzz::Finding("a template loaded as nothing");
        engine::Instantiate(*made);
        game.runtime.Frame(1.0f / 60.0f);
    } catch (const engine::ContentError& error) {
        fuzz::ExpectNamesInput(error, path);
    }
    return 0;
}
