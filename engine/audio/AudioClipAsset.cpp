/*
 * Hands out one shared clip per sound file and reads clip fields of scene files through the same
 * route. A file still on its way yields an empty clip at once, and a callback later fills that
 * same object and tells the audio device, if there is one.
 */
#include "engine/audio/AudioClipAsset.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/platform/LateFiles.h"

#include <map>

namespace engine {

std::shared_ptr<const AudioClip> LoadAudioClipAsset(const AssetStore& assets, const std::string& path) {
    // Weak entries let a clip go when its last user does; the next request then loads it again.
    static std::map<std::filesystem::path, std::weak_ptr<const AudioClip>> loaded;
    // Normalised so that "audio/./jump.wav" and "audio/jump.wav" share one entry.
    const std::filesystem::path file = (assets.Root() / path).lexically_normal();
    if (auto clip = loaded[file].lock()) return clip;
    if (LateFiles::IsComing(path)) {
        std::shared_ptr<AudioClip> coming = AudioClip::Coming(path);
        // Stored before the file arrives, so a second request meanwhile gets this clip too.
        loaded[file] = coming;
        // A strong pointer here would keep an unused clip alive until its file came.
        LateFiles::WhenHere(path, [file, path, weak = std::weak_ptr<AudioClip>(coming)] {
            const std::shared_ptr<AudioClip> clip = weak.lock();
            if (!clip) return;  // nothing plays it any more
            try {
                clip->Arrive(*AudioClip::Load(file, path));
            } catch (const ContentError& error) {
                Log::Warning("[Audio] {}; the sound is left out", error.what());
                return;
            }
            if (AudioDevice* device = AudioDevice::Existing()) device->ClipArrived(*clip);
        });
        return coming;
    }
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
    try {
        out = LoadAudioClipAsset(*c.Assets(), path);
    } catch (const ContentError& error) {
        Log::Warning("[Audio] {}: {}: {}; the sound is left out", c.File(), c.Place(), error.what());
    }
}

}  // namespace engine
