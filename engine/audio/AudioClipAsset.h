#pragma once
// Audio clips as assets: loaded by their path under assets/ (e.g. "audio/jump.wav"), shared by
// everything that uses them, and written in scene files as that path.
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Reflection.h"

#include <memory>
#include <string>

namespace engine {

// Throws ContentError naming the file for a missing or malformed file. A clip is loaded once and
// kept while anything holds it. A file that comes later (LateFiles) gives a clip without samples
// at once, filled in when the file arrives; the sources that play it meanwhile wait for it
// (AudioDevice::ClipArrived). One that arrives unplayable is a warning, and its clip stays silent.
std::shared_ptr<const AudioClip> LoadAudioClipAsset(const AssetStore& assets, const std::string& path);

// A designer-set clip field. A file that cannot be played is logged with the scene file and place,
// and the field stays empty: the game goes on without that sound.
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static void Load(const Json& v, std::shared_ptr<const AudioClip>& out, LoadContext& c);
    static Json Dump(const std::shared_ptr<const AudioClip>& v) { return v ? Json(v->Name()) : Json(nullptr); }
    static void Clone(const std::shared_ptr<const AudioClip>& source, std::shared_ptr<const AudioClip>& target,
                      CloneContext&) {
        target = source;
    }
};

}  // namespace engine
