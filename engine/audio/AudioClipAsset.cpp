/*
 * Loads clips by asset path and shares them through a cache of weak pointers, which finds a clip
 * while someone holds it but does not keep it alive. The field codec builds on this and turns a
 * failed load into a warning.
 */
#include "engine/audio/AudioClipAsset.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"

#include <map>

namespace engine {

std::shared_ptr<const AudioClip> LoadAudioClipAsset(const AssetStore& assets, const std::string& path) {
    static std::map<std::filesystem::path, std::weak_ptr<const AudioClip>> loaded;
    // Normalising makes "audio/x/../coin.wav" and "audio/coin.wav" one cache key.
    const std::filesystem::path file = (assets.Root() / path).lexically_normal();
    if (auto clip = loaded[file].lock()) return clip;
    auto clip = AudioClip::Load(file, path);
    loaded[file] = clip;
    return clip;
}

void FieldCodec<std::shared_ptr<const AudioClip>>::Load(const Json& v, std::shared_ptr<const AudioClip>& out,
                                                        LoadContext& c) {
    out = nullptr;
    if (v.is_null()) return;
    const std::string path = detail::ReadPath(v, c);
    if (!c.Assets()) c.Fail("an audio clip needs the asset store to load \"" + path + "\"");
    // A ContentError from outside this block, such as from reading the path, is not softened into
    // the warning.
    try {
        out = LoadAudioClipAsset(*c.Assets(), path);
    } catch (const ContentError& error) {
        Log::Warning("[Audio] {}: {}: {}; the sound is left out", c.File(), c.Place(), error.what());
    }
}

}  // namespace engine
