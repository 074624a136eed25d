// Data asset files (levels, courses, tunings): an asset either loads and passes its own checks, or
// is refused with an error naming it.
#include "app/GameTypes.h"
#include "engine/core/AssetStore.h"
#include "engine/core/DataAsset.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::QuietLog log;
    static fuzz::AssetRoot root;
    static engine::AssetStore store = [] {
        gatefall::RegisterAllTypes();
        return engine::AssetStore(root.Path());
    }();
    const std::string path = root.Write("asset.json", fuzz::Text(data, size));
    store.Clear();
    try {
        const auto asset = store.LoadAsset(path, engine::DataAsset::StaticType());
        if (!asset) fuzz::Finding("an asset loaded as nothing");
    } catch (const engine::ContentError& error) {
        fuzz::ExpectNamesInput(error, path);
    }
    return 0;
}
